// Shipped boxes moved between a plant and its master database: a second test
// database as the master, reached through the foreign server "master" as the
// install step makes it; orders found there, boxes moved by each pair of
// databases under the replication mode, a failure taking back both sides.
#include "db/Query.h"
#include "db/Session.h"
#include "framework/NumEdit.h"
#include "shipping/U_ExportacaoProdutosExpedidos.h"
#include "support/ConfiguracaoTeste.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace korva;
using namespace Qt::Literals::StringLiterals;

namespace transferencia_master_teste {

using Tela = expedicao::TF_ExportacaoProdutosExpedidos;

// The same question is expected for each pair of databases, so move() answers it without being
// told where the two orders live.
const QString kPergunta =
    u"Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?"_s;

// Both databases hold company 3, customer 13 and product 20504; the plant has
// order 20510 (item 20511, boxes T20551, T20552), the master orders 30510
// (item 30511, boxes T30551, T30552) and 30520 (item 30521). A trigger on
// each side's boxes logs the replication mode of every write and fails the
// writes listed in korva.teste_falha.
const QString kBase = uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (3, 'Frigorífico Korva') ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (13, '%1') ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (20504, '20504', 'Alcatra')
  ON CONFLICT DO NOTHING;
CREATE TABLE IF NOT EXISTS korva.teste_replicacao (operacao text, caixa text, replicacao text);
CREATE TABLE IF NOT EXISTS korva.teste_falha (operacao text, caixa text);
CREATE OR REPLACE FUNCTION korva.teste_replicacao() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
  v text;
BEGIN
  IF TG_OP = 'DELETE' THEN v := OLD.numero_caixa; ELSE v := NEW.numero_caixa; END IF;
  IF EXISTS (SELECT 1 FROM korva.teste_falha f WHERE f.operacao = TG_OP AND f.caixa = v) THEN
    RAISE EXCEPTION 'falha do teste, replicacao=%', current_setting('korva.replicacao', true);
  END IF;
  INSERT INTO korva.teste_replicacao VALUES (TG_OP, v, coalesce(current_setting('korva.replicacao', true), ''));
  IF TG_OP = 'DELETE' THEN RETURN OLD; END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS teste_replicacao ON korva_ven.item_pedido_lote;
CREATE TRIGGER teste_replicacao BEFORE INSERT OR UPDATE OR DELETE ON korva_ven.item_pedido_lote
  FOR EACH ROW EXECUTE FUNCTION korva.teste_replicacao();
-- The session's own mode, read through the foreign server on the master.
CREATE OR REPLACE VIEW korva_ven.teste_modo AS SELECT coalesce(current_setting('korva.replicacao', true), '') modo;
GRANT SELECT ON korva_ven.teste_modo TO korva_user;
)sql"_s;

// Runs on both databases. The failure list is emptied before the boxes go, because a leftover row
// such as ('DELETE', 'T20551') would make the trigger refuse this cleanup. Boxes are deleted
// before items and items before orders. Resetting the product and emptying grupo_produto undoes
// what the composed and similar cases change; the material row 20590 stays, but no longer hangs on
// product 20504.
const QString kDados = uR"sql(
DELETE FROM korva.teste_replicacao; DELETE FROM korva.teste_falha;
DELETE FROM korva_ven.controle_etiqueta; DELETE FROM korva_ven.consistencia_item_recepcao;
DELETE FROM korva_ven.item_pedido_lote; DELETE FROM korva_ven.item_pedido; DELETE FROM korva_ven.pedido;
DELETE FROM korva_ven.grupo_produto;
UPDATE korva_ven.produto SET romaneio_composicao = 0, codigo_material = NULL WHERE sequencial_produto = 20504;
)sql"_s;

// The two databases last for the whole suite, while their rows are put back for each test. A test
// drives the form through carrega() and move(), then compares the boxes and the write log of each
// side. Errors reach it through erros, not as exceptions.
class TransferenciaMasterTest : public test::DbTest {
protected:
    static void SetUpTestSuite()
    {
        // The base goes first because the master is built from database(), and both must exist
        // before either can take the schema additions below.
        DbTest::SetUpTestSuite();
        s_master = std::make_unique<test::MasterTeste>(database());
        // Only %1 is filled in: the % in the trigger's RAISE text is followed by a quote, not a
        // digit, so arg() leaves it for PL/pgSQL. Customer 13 gets a different name on each side,
        // which later shows from which database a label was read.
        ownerExec(kBase.arg(u"Cliente da filial"_s));
        s_master->ownerExec(kBase.arg(u"Cliente do master"_s));
        // Gives the plant a window on the master's teste_modo view. Created once per suite without
        // IF NOT EXISTS, it needs the server "master" and the schema master_korva_ven to be there
        // already. The grant lets korva_user read it.
        ownerExec(u"CREATE FOREIGN TABLE master_korva_ven.teste_modo (modo text) SERVER master"
                  " OPTIONS (schema_name 'korva_ven', table_name 'teste_modo');"
                  "GRANT SELECT ON master_korva_ven.teste_modo TO korva_user"_s);
    }
    static void TearDownTestSuite()
    {
        // Released by hand, in reverse order of creation, since a static pointer would otherwise
        // hold the master until the program ends, past the base's own teardown.
        s_master.reset();
        DbTest::TearDownTestSuite();
    }

    void SetUp() override
    {
        DbTest::SetUp();
        m_dialogos = std::make_unique<test::ScriptedDialogs>();
        // Collects the text of each error that reaches the handler, so a test can count and read
        // them. Silent aborts are left out, which is why a test that expects just a refusal dialog
        // can still ask for erros to be empty. The lambda holds this fixture, so TearDown must
        // replace it.
        ui::setExceptionHandler([this](std::exception_ptr e) {
            if (!ui::isSilentAbort(e))
                erros << ui::exceptionText(e);
        });
        dados();
    }

    // Both databases as the fixtures say, again.
    void dados()
    {
        // Item 20511 starts with two boxes, both with liberado 0. Deleting and inserting boxes
        // fires the logging trigger too, so the log is emptied again at the end; what it holds
        // later comes from the move under test.
        ownerExec(kDados + uR"sql(
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, codigo_cliente) VALUES (20510, 3, 'A', 13);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade)
  VALUES (20511, 20510, 20504, 2);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
  numero_caixa, numero_lote, peso, quantidade, peso_embalagem, id_lote, liberado) VALUES
  (20551, 20511, 20504, 'T20551', 'L7', 10, 1, 0.5, 71, 0), (20552, 20511, 20504, 'T20552', 'L7', 12, 1, 0.5, 71, 0);
DELETE FROM korva.teste_replicacao;
)sql"_s);
        // Order 30510 has both boxes and 30520 has an item of the same product without any, which
        // makes it the empty destination. Only T30552 gets a consistency row, so it is the box to
        // move when checking that such a row follows its box.
        s_master->ownerExec(kDados + uR"sql(
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, codigo_cliente) VALUES
  (30510, 3, 'A', 13), (30520, 3, 'A', 13);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade)
  VALUES (30511, 30510, 20504, 2), (30521, 30520, 20504, 2);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
  numero_caixa, numero_lote, peso, quantidade, peso_embalagem, id_lote, liberado) VALUES
  (30551, 30511, 20504, 'T30551', 'L9', 9, 1, 0.5, 91, 0), (30552, 30511, 20504, 'T30552', 'L9', 8, 1, 0.5, 91, 0);
INSERT INTO korva_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, sequencial_pedido, numero_caixa)
  VALUES (30552, 30510, 'T30552');
DELETE FROM korva.teste_replicacao;
)sql"_s);
    }

    void TearDown() override
    {
        // Expected dialogs are checked while the script still exists. The handler is then emptied
        // before the fixture it points to is destroyed.
        m_dialogos->verify();
        m_dialogos.reset();
        ui::setExceptionHandler({});
        DbTest::TearDown();
    }

    // Where the boxes are in each database, as "box:item".
    static constexpr const char* kOnde = "SELECT coalesce(string_agg(numero_caixa || ':' || sequencial_item_pedido, ' '"
                                         " ORDER BY numero_caixa), '-') FROM korva_ven.item_pedido_lote";
    // With the fixtures untouched this gives "T20551:20511 T20552:20511". string_agg over no rows
    // is null, which the coalesce turns into "-".
    QString local() { return scalar(QString::fromLatin1(kOnde)); }
    static QString master() { return s_master->scalar(QString::fromLatin1(kOnde)); }
    // Each write on the boxes with the mode it ran under, as "op box mode".
    static constexpr const char* kLog = "SELECT coalesce(string_agg(operacao || ' ' || caixa || ' ' || replicacao, ', '"
                                        " ORDER BY operacao, caixa), '-') FROM korva.teste_replicacao";

    // Fills the form as a user would, running each field's exit handler before the next field gets
    // its value. An item of 0 stands for the whole order. It must be written 0.0: a plain 0 would
    // deduce a pair with int, and the braced list needs a single pair type.
    void carrega(Tela& t, double origem, double destino)
    {
        for (const auto& par : {std::pair{t.nedtPedOrigem, origem}, std::pair{t.Edt_ItemOrigem, 0.0},
                                std::pair{t.nedtPedDestino, destino}, std::pair{t.Edt_ItemDestino, 0.0}}) {
            TNumEdit* campo = par.first;
            campo->SetValue(par.second);
            ui::guard([campo] { campo->onExit(campo); });
        }
    }
    // The ASSERT lines leave only this helper, not the test that called it, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE.
    void move(Tela& t, const QString& caixa)
    {
        db::Dataset& q = *t.cxGridOrigem->dataSource()->dataset();
        // Locating the box makes it the dataset's current row, and the selection below then takes
        // that row. Without it a different box could be moved.
        ASSERT_TRUE(q.locate(u"NUMERO_CAIXA"_s, caixa)) << caixa.toStdString();
        t.cxGridOrigem->setCurrentRowSelected(true);
        // The answer has to be queued before the click, which brings the question up.
        m_dialogos->expectMessage(kPergunta, ui::Yes);
        ASSERT_TRUE(t.btnOrigemDestino->isEnabled());
        t.btnOrigemDestino->click();
    }
    // Neither side is left in the replication mode.
    void modosDesligados()
    {
        // The second argument makes current_setting give null for a setting never made, so unset,
        // empty and "0" all pass; just "1" fails.
        EXPECT_NE(scalar(u"SELECT current_setting('korva.replicacao', true)"_s), u"1"_s);
        // Settings belong to a session, so the master's must be read through the foreign server,
        // in the session that the form's remote statements use. Asking s_master directly would
        // report the mode of a different session.
        EXPECT_NE(scalar(u"SELECT modo FROM master_korva_ven.teste_modo"_s), u"1"_s);
    }

    // Static because it is shared by the tests of the suite; dados() is what keeps one test's rows
    // from reaching the next.
    static std::unique_ptr<test::MasterTeste> s_master;
    std::unique_ptr<test::ScriptedDialogs> m_dialogos;
    QStringList erros;
};

std::unique_ptr<test::MasterTeste> TransferenciaMasterTest::s_master;

// The mapping's login and password are the server owner's to read only.
TEST_F(TransferenciaMasterTest, TheMastersPasswordIsReadByNoUser)
{
    // The pg_user_mappings view shows a mapping to everyone but gives null options to a user
    // without the right to them. A count of 1 therefore means that the mapping exists and its
    // options are hidden.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM pg_user_mappings WHERE srvname = 'master' AND umoptions IS NULL"_s), u"1"_s);
    // Server options, unlike mapping options, can be read by any user, so the password must not be
    // among them.
    EXPECT_FALSE(scalar(u"SELECT array_to_string(srvoptions, ' ') FROM pg_foreign_server WHERE srvname = 'master'"_s)
                     .contains(test::testPassword2()));
    // The catalog behind the view is closed to ordinary users, so here the query itself has to
    // fail.
    EXPECT_THROW(scalar(u"SELECT umoptions FROM pg_user_mapping"_s), std::runtime_error);
}

TEST_F(TransferenciaMasterTest, WithoutTheSettingNoRemoteQueryRuns)
{
    // A valid configuration that says nothing of a master. Orders 30510 and 30520 exist only
    // there, so both lookups must end in the plant's own "not found" messages, which differ
    // between origin and destination.
    test::ConfiguracaoTeste semMaster("[impressao]\nporta=lp0\n");
    ASSERT_TRUE(semMaster.valida());
    Tela t;
    m_dialogos->expectMessage(u"Pedido Inexistente ou já Faturado!"_s, ui::Ok, ui::MsgType::Error);
    t.nedtPedOrigem->SetValue(30510);
    ui::guard([&] { t.nedtPedOrigemExit(t.nedtPedOrigem); });
    m_dialogos->expectMessage(u"Pedido Inexistente, Cancelado ou já Faturado!"_s, ui::Ok, ui::MsgType::Error);
    t.nedtPedDestino->SetValue(30520);
    ui::guard([&] { t.nedtPedDestinoExit(t.nedtPedDestino); });
    // The link stays empty, neither LOCAL nor REMOTO, when the order was not found.
    EXPECT_TRUE(t.link_PedidoOrigem.isEmpty());
    // postgres_fdw lists here the connections this session has opened. No rows means that no
    // foreign table was even tried.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM postgres_fdw_get_connections()"_s), u"0"_s);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The master's order is checked on the master: its products' composition
// and similar groups, not the plant's.
TEST_F(TransferenciaMasterTest, AMasterOrderWithComposedOrSimilarProductsMovesOnlyItemByItem)
{
    test::ConfiguracaoTeste configuracao(s_master->ini());
    ASSERT_TRUE(configuracao.valida());
    const QString composto = u"O Pedido Origem possui itens com produto composto! É necessário transferir item a item!"_s;
    const QString similar = u"O Pedido Origem possui itens com produto similar! É necessário transferir item a item!"_s;
    struct Caso {
        const char* nome;
        const char* master; // what makes the master's product composed or similar
        // A reference to one of the two strings above, which must be declared before the table and
        // outlive it.
        const QString& mensagem;
    };
    const Caso casos[] = {
        {"composed load list", "UPDATE korva_ven.produto SET romaneio_composicao = 1", composto},
        {"virtual composition", "INSERT INTO korva_mat.material (codigo_material, composicao_virtual) VALUES (20590, 1)"
                                " ON CONFLICT (codigo_material) DO UPDATE SET composicao_virtual = 1;"
                                "UPDATE korva_ven.produto SET codigo_material = 20590", composto},
        {"similar group", "INSERT INTO korva_ven.grupo_produto (id_grupo_produto, sequencial_produto,"
                          " produto_substituido) VALUES (20591, 20599, 20504)", similar},
    };
    // Only the master's rows are altered, while the plant's product 20504 stays plain. A check
    // made on the plant by mistake would find nothing to refuse, and the expected message would be
    // missing.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dados();
        s_master->ownerExec(QString::fromLatin1(c.master));
        Tela t;
        m_dialogos->expectMessage(c.mensagem, ui::Ok, ui::MsgType::Error);
        carrega(t, 30510, 30520);
        // The refusal comes while the fields are being filled, before the origin's boxes are
        // queried.
        EXPECT_FALSE(t.Q_Origem->active());
        // Checked inside the loop so that a missing message is reported under its own case name.
        m_dialogos->verify();
        // One product at a time goes.
        t.Edt_ItemOrigem->SetValue(20504);
        // The field takes the product, 20504, and not the item key 30511. Both boxes of order
        // 30510 are of that product, hence the two records.
        ui::guard([&] { t.Edt_ItemOrigemExit(t.Edt_ItemOrigem); });
        EXPECT_EQ(t.Q_Origem->recordCount(), 2);
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(TransferenciaMasterTest, BoxesMoveByEachPairOfDatabasesUnderTheReplicationMode)
{
    test::ConfiguracaoTeste configuracao(s_master->ini());
    ASSERT_TRUE(configuracao.valida());
    struct Caso {
        const char* nome;
        double origem, destino;
        const char* linkOrigem;
        const char* linkDestino;
        const char* caixa;
        const char* local;  // boxes of the plant after the move
        const char* master; // and of the master
        const char* logLocal;
        const char* logMaster;
    };
    // Each case starts from the fixtures again.
    const Caso casos[] = {
        {"local to remote", 20510, 30520, "LOCAL", "REMOTO", "T20551", "T20552:20511",
         "T20551:30521 T30551:30511 T30552:30511", "DELETE T20551 1", "INSERT T20551 1"},
        {"remote to local", 30510, 20510, "REMOTO", "LOCAL", "T30551", "T20551:20511 T20552:20511 T30551:20511",
         "T30552:30511", "INSERT T30551 1", "DELETE T30551 1"},
        {"remote to remote", 30510, 30520, "REMOTO", "REMOTO", "T30552", "T20551:20511 T20552:20511",
         "T30551:30511 T30552:30521", "-", "UPDATE T30552 1"},
    };
    // SetUp has already loaded the fixtures, so the first pass skips the reload.
    bool primeiro = true;
    // The remote to remote case must stay last: the check after the loop reads the consistency row
    // of T30552, and another dados() would put it back to order 30510.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!primeiro)
            dados();
        primeiro = false;
        Tela t;
        carrega(t, c.origem, c.destino);
        EXPECT_EQ(t.link_PedidoOrigem, QLatin1StringView(c.linkOrigem));
        EXPECT_EQ(t.link_PedidoDestino, QLatin1StringView(c.linkDestino));
        // Customer 13 is "Cliente da filial" in the plant, so this text proves that the name came
        // from the master.
        if (QLatin1StringView(c.linkOrigem) == u"REMOTO"_s) {
            EXPECT_EQ(t.lblPedidoOrigem->text(), u"Cliente do master"_s);
        }
        ASSERT_NO_FATAL_FAILURE(move(t, QString::fromLatin1(c.caixa)));
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        EXPECT_EQ(local(), QLatin1StringView(c.local));
        EXPECT_EQ(master(), QLatin1StringView(c.master));
        // Between databases a move is a delete on one side and an insert on the other: T20551 logs
        // "DELETE T20551 1" here and "INSERT T20551 1" on the master. Within the master it is a
        // single update, and the plant's log stays "-". The final 1 is the replication mode at the
        // time of the write.
        EXPECT_EQ(scalar(QString::fromLatin1(kLog)), QLatin1StringView(c.logLocal));
        EXPECT_EQ(s_master->scalar(QString::fromLatin1(kLog)), QLatin1StringView(c.logMaster));
        modosDesligados();
        // The moved box shows on the destination's list; its label control is the plant's.
        EXPECT_EQ(t.Q_Destino->recordCount(), c.destino == 20510 ? 3 : 1);
        // A single row is expected, for example "T20551:20510>30520", and it is looked for in the
        // plant even when both orders are the master's.
        EXPECT_EQ(scalar(u"SELECT numero_caixa || ':' || sequencial_pedido_origem || '>' || sequencial_pedido_destino"
                         " FROM korva_ven.controle_etiqueta"_s),
                  u"%1:%2>%3"_s.arg(QLatin1StringView(c.caixa)).arg(c.origem).arg(c.destino));
        const QString origem = QString::fromLatin1(c.linkOrigem), destino = QString::fromLatin1(c.linkDestino);
        // Within one database the box keeps its row and just changes item, so there is no copy to
        // compare.
        if (origem != destino) {
            // A copy with a key of the target's, carrying what the box was.
            const QString copia = u"SELECT id_item_pedido_lote || '/' || numero_lote || '/' || peso || '/' || id_lote"
                                  " || '/' || liberado || '/' || usuario_criacao FROM korva_ven.item_pedido_lote"
                                  " WHERE numero_caixa = '%1'"_s.arg(QLatin1StringView(c.caixa));
            const QString linha = destino == u"LOCAL"_s ? scalar(copia) : s_master->scalar(copia);
            // The plant's key came from this session's own sequence call.
            const QString chave = destino == u"LOCAL"_s
                                      ? scalar(u"SELECT currval('korva_ven.sq_item_pedido_lote')"_s)
                                      : s_master->scalar(u"SELECT last_value FROM korva_ven.sq_item_pedido_lote"_s);
            // For T20551 this reads key/L7/10.000/71/1/user. Lot, weight and lot id come from the
            // origin's row, but liberado is 1 although the fixtures insert 0, and the creator is
            // the test's user. The master's key is read from the sequence itself, since currval
            // works only in the session that drew the number.
            EXPECT_EQ(linha, u"%1/%2/%3/%4/1/%5"_s.arg(chave,
                                                       origem == u"LOCAL"_s ? u"L7"_s : u"L9"_s,
                                                       origem == u"LOCAL"_s ? u"10.000"_s : u"9.000"_s,
                                                       origem == u"LOCAL"_s ? u"71"_s : u"91"_s, test::testUser()))
                << linha.toStdString();
        }
        // The target's item is shipped and recounted in its own database.
        const QString item = u"SELECT expedido || '/' || quantidade_expedido FROM korva_ven.item_pedido"
                             " WHERE sequencial_item_pedido = %1"_s.arg(c.destino == 20510 ? 20511 : 30521);
        // Item 20511 had two boxes and receives a third, giving 3.000 even though just 2 were
        // ordered; item 30521 had none and ends with 1.000.
        EXPECT_EQ(c.destino == 20510 ? scalar(item) : s_master->scalar(item),
                  c.destino == 20510 ? u"1/3.000"_s : u"1/1.000"_s);
    }
    // The master's consistency of a box moved there follows its order.
    EXPECT_EQ(s_master->scalar(u"SELECT sequencial_pedido FROM korva_ven.consistencia_item_recepcao"
                               " WHERE numero_caixa = 'T30552'"_s),
              u"30520"_s);
}

TEST_F(TransferenciaMasterTest, AFailureInTheBlockLeavesTheBoxOnBothSides)
{
    test::ConfiguracaoTeste configuracao(s_master->ini());
    ASSERT_TRUE(configuracao.valida());
    struct Caso {
        const char* nome;
        double origem, destino;
        const char* caixa;
        bool falhaNoMaster;    // where the write fails
        const char* operacao;
    };
    const Caso casos[] = {
        {"local to remote, the local delete fails", 20510, 30520, "T20551", false, "DELETE"},
        {"local to remote, the master's insert fails", 20510, 30520, "T20551", true, "INSERT"},
        {"remote to local, the master's delete fails", 30510, 20510, "T30551", true, "DELETE"},
        {"remote to remote, the master's update fails", 30510, 30520, "T30551", true, "UPDATE"},
    };
    // Taken once, before the loop, and good for each case because dados() always restores these
    // same positions.
    const QString antesLocal = local(), antesMaster = master();
    bool primeiro = true;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!primeiro)
            dados();
        primeiro = false;
        // Must come after dados(), which empties this table and so also lifts the failure of the
        // previous case. A row such as ('DELETE', 'T20551') makes the trigger raise on that
        // operation for that box alone.
        const QString falha = u"INSERT INTO korva.teste_falha VALUES ('%1', '%2')"_s.arg(
            QLatin1StringView(c.operacao), QLatin1StringView(c.caixa));
        if (c.falhaNoMaster)
            s_master->ownerExec(falha);
        else
            ownerExec(falha);
        Tela t;
        carrega(t, c.origem, c.destino);
        ASSERT_NO_FATAL_FAILURE(move(t, QString::fromLatin1(c.caixa)));
        // The block ran under the mode up to the failure, and said so.
        ASSERT_EQ(erros.size(), 1);
        // The trigger puts the mode in its message, so the text shows both that the planned
        // failure happened and that the mode was on. For the master's failures it also has to
        // survive the trip back through the foreign server.
        EXPECT_TRUE(erros[0].contains(u"falha do teste, replicacao=1"_s)) << erros[0].toStdString();
        // erros lasts for the whole test, and the next case again expects exactly one entry.
        erros.clear();
        // Whichever side refused the write, neither may keep a half-done move: no box lost, none
        // present in both databases.
        EXPECT_EQ(local(), antesLocal);
        EXPECT_EQ(master(), antesMaster);
        // The label control is written in the plant, so its row has to go back with the rest even
        // when the error came from the master.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.controle_etiqueta"_s), u"0"_s);
        // A transaction left open would carry the failed state into the next statements of this
        // session.
        EXPECT_FALSE(session().inTransaction());
        modosDesligados();
        // The lists show the boxes where they are.
        EXPECT_TRUE(t.Q_Origem->locate(u"NUMERO_CAIXA"_s, QString::fromLatin1(c.caixa)));
    }
}

} // namespace transferencia_master_teste
