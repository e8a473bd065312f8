/*
 * Checks the undoing of invoicing from the centre, first for the invoices of a load list and then
 * for the CT-e of a trip. One fixture builds its own company, load list and document manager, and
 * its helpers add invoices numbered from 13000, tick them and open the centre. The other builds on
 * the shared CT-e fixture and adds a trip with two CT-e. Expected messages are queued before the
 * click that raises them, and the tables are read once the centre has closed.
 */
#include "CTe.h"
#include "Centro.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDoc.h"
#include "support/FakeDocumentManager.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace korva {
namespace desfazer {

using test::FakeDocumentManager;

// The same group, user and password are written again in the parameters SetUp inserts, and the
// registration number in the company row; a change here has to be made there too.
const FakeDocumentManager::Credentials kManager{u"grupo 3"_s, u"33.444.555/0001-81"_s, u"desfaz"_s, u"d3sf4z"_s};
const QString kConcluido = u"Processamento Concluído!"_s;
const QString kPergunta = u"Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"_s;

// Company 3's load list 13000: invoice n is NF-e 13000 + n of order 13000 + n.
class DesfazerFaturamentoTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        m_dialogos = std::make_unique<test::ScriptedDialogs>();
        m_manager = std::make_unique<FakeDocumentManager>(kManager);
        m_manager->start();
        m_manager->setCertificateExpiry(u"17/12/2027 10:00:00"_s);
        // Clears what an earlier run may have left. Rows that refer to others go first, such as
        // inbound items before their notes, and the company goes last.
        for (const char* sql : {"DELETE FROM korva_ven.controle_icmsst_retido",
                                "DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada >= 13000",
                                "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada >= 13000",
                                "DELETE FROM korva_ven.controle_pedido_entregas WHERE id_controle_pedido_entregas >= 13000",
                                "DELETE FROM korva_mat.nota_saida WHERE codigo_empresa = 3",
                                "DELETE FROM korva_ven.pedido WHERE sequencial_pedido >= 13000",
                                "DELETE FROM korva_ven.romaneio WHERE sequencial_romaneio >= 13000",
                                "DELETE FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 3",
                                "DELETE FROM korva_nfe.parametros WHERE codigo_empresa = 3",
                                "DELETE FROM korva_ven.parametros WHERE codigo_empresa = 3",
                                "DELETE FROM korva_fis.empresa WHERE codigo_empresa = 3"})
            exec(QString::fromLatin1(sql));
        exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf) "
             "VALUES (3, 'TRES', '33.444.555/0001-81', 'SP')"_s);
        exec(u"INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (3, 1)"_s);
        // The port is known only from the running manager, so this has to come after start().
        exec(u"INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
             "edoc_senha, edoc_delimitador) VALUES (3, 'http://127.0.0.1', %1, 'grupo 3', 'desfaz', 'd3sf4z', '|')"_s
                 .arg(m_manager->port()));
        exec(u"INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, situacao, expedido) "
             "VALUES (13000, 3, 'F', 0)"_s);
        // The false keeps the setting for the whole session, not just one transaction. The
        // server's clock then stands two hours after the invoices' 08:00 and a year before the
        // certificate expires.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-17 10:00:00', false)"_s);
    }
    void TearDown() override
    {
        // Stops the manager while the test's database is still there; the base takes that down
        // last.
        m_manager.reset();
        m_dialogos.reset();
        DbTest::TearDown();
    }

    // Invoice n in the state; a re-delivery order when told (delivered on this list).
    void nota(int n, const QString& situacao, bool reentrega = false)
    {
        // One number serves as order, NF-e and outbound note alike: n = 2 gives 13002 in all the
        // tables.
        const int id = 13000 + n;
        exec(u"INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, situacao, "
             "reentrega) VALUES (%1, 3, 13000, 'F', %2)"_s.arg(id).arg(reentrega ? 1 : 0));
        if (reentrega)
            exec(u"INSERT INTO korva_ven.controle_pedido_entregas (id_controle_pedido_entregas, sequencial_pedido, "
                 "sequencial_romaneio_reentrega, situacao) VALUES (%1, %1, 13000, 'F')"_s.arg(id));
        // The number is also added as seconds to the creation time, so invoice 1 is from 08:00:01
        // and invoice 2 from 08:00:02.
        exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
             "tipo_documento, numero, serie, origem, sequencial_nota, data_criacao) VALUES "
             "(%1, 3, '%2', 1, 'S', %3, '1', 'A', %1, TIMESTAMP '2026-12-17 08:00:00' + interval '%3 second')"_s
                 .arg(id)
                 .arg(situacao)
                 .arg(n));
        exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, "
             "sequencial_romaneio, sequencial_pedido, nota_saida, serie, data_saida, valor_total, situacao) VALUES "
             "(%1, %1, 3, 13000, %1, %2, '1', TIMESTAMP '2026-12-17 08:00:00', 100, 'A')"_s.arg(id)
                 .arg(n));
    }
    // A control row: invoice n used this many units of the inbound item.
    void controle(int id, int n, double unidades)
    {
        // The available units always start at 0, so any other value found later was written by the
        // undo.
        exec(u"INSERT INTO korva_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_saida, "
             "sequencial_nota_entrada, codigo_material, unidades_utilizadas, unidades_disponiveis) VALUES "
             "(%1, %2, 13000, 55, %3, 0)"_s.arg(id)
                 .arg(13000 + n)
                 .arg(unidades));
    }
    QString pedido(int n)
    {
        return scalar(u"SELECT situacao FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(13000 + n));
    }
    int notas()
    {
        return scalar(u"SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 13000"_s).toInt();
    }
    // Ticks exactly the invoices named, as clicks on their boxes do.
    static void marca(TF_eDoc& centro, const QList<int>& ns)
    {
        db::Query& q = *centro.Q_Romaneio;
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            // Takes the base off again: a row with ID 13002 is looked up as 2. Rows not named are
            // set to 0, so an empty list clears all ticks.
            q.fieldByName(u"SEL"_s).setAsInteger(ns.contains(q.fieldByName(u"ID"_s).asInteger() - 13000) ? 1 : 0);
            q.post();
        }
    }
    void abre(const std::function<void(TF_eDoc&)>& passos)
    {
        test::abreCentroNoRomaneio(*m_dialogos, 13000, [&](TF_eDoc& centro) {
            // A failure leaves only this callback, so the steps are skipped when the button is
            // hidden.
            ASSERT_TRUE(centro.btnDesfazerFaturamento->isVisible());
            passos(centro);
        });
    }

    std::unique_ptr<test::ScriptedDialogs> m_dialogos;
    std::unique_ptr<FakeDocumentManager> m_manager;
};

TEST_F(DesfazerFaturamentoTest, TheSelectionDecidesWhatIsUndone)
{
    // One row of the table below: the invoices to create, which of them to tick, the messages to
    // expect and how many notes must be left.
    struct Caso {
        const char* nome;
        QList<std::pair<QString, bool>> notas; // state, re-delivery
        QList<int> marcadas;
        QStringList mensagens; // in order; the question is answered Yes
        int restantes;
    };
    const QString recusa = u"Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"_s;
    const QString reentrega =
        u"Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?"_s;
    // An authorised invoice is refused without a question, unless its order is a re-delivery.
    // Ticking one of two re-deliveries brings a second question and leaves one note; ticking both
    // does not ask again. With nothing ticked there is just the hint, and the note stays.
    const QList<Caso> casos = {
        {"typing", {{u"D"_s, false}}, {1}, {kPergunta, kConcluido}, 0},
        {"authorised", {{u"A"_s, false}}, {1}, {recusa}, 1},
        {"authorised re-delivery", {{u"A"_s, true}}, {1}, {kPergunta, kConcluido}, 0},
        {"nothing ticked", {{u"D"_s, false}}, {}, {u"Selecione uma nota para prosseguir!"_s}, 1},
        {"one of two re-deliveries", {{u"D"_s, true}, {u"D"_s, true}}, {1}, {kPergunta, reentrega, kConcluido}, 1},
        {"both re-deliveries", {{u"D"_s, true}, {u"D"_s, true}}, {1, 2}, {kPergunta, kConcluido}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // SetUp runs once for the whole test, not per case, so each case removes the rows of the
        // one before and can use the same numbers again.
        exec(u"DELETE FROM korva_ven.controle_pedido_entregas WHERE id_controle_pedido_entregas >= 13000"_s);
        exec(u"DELETE FROM korva_mat.nota_saida WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_ven.pedido WHERE sequencial_pedido >= 13000"_s);
        // Invoices count from 1 while the list counts from 0, so the first entry is the one that
        // marcadas calls 1.
        for (int i = 0; i < c.notas.size(); ++i)
            nota(i + 1, c.notas[i].first, c.notas[i].second);
        abre([&](TF_eDoc& centro) {
            marca(centro, c.marcadas);
            // The two questions are answered Yes and everything else is a notice closed with Ok.
            for (const QString& m : c.mensagens)
                m_dialogos->expectMessage(m, m == kPergunta || m == reentrega ? ui::Yes : ui::Ok);
            centro.btnDesfazerFaturamento->click();
            // The button must be usable again after a refusal as well as after a finished undo.
            EXPECT_TRUE(centro.btnDesfazerFaturamento->isEnabled());
        });
        EXPECT_EQ(notas(), c.restantes);
    }
}

TEST_F(DesfazerFaturamentoTest, ASharedInboundItemComesBackToTheOtherInvoice)
{
    exec(u"INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada) VALUES (13000)"_s);
    exec(u"INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
         "quantidade) VALUES (13000, 13000, 55, 100)"_s);
    nota(1, u"D"_s);
    nota(2, u"A"_s);
    nota(3, u"A"_s);
    // The three invoices use 10 + 30 + 25 = 65 of the 100 units that came in.
    controle(1, 1, 10);
    controle(2, 2, 30);
    controle(3, 3, 25);
    abre([&](TF_eDoc& centro) {
        marca(centro, {1});
        m_dialogos->expectMessage(kPergunta, ui::Yes);
        m_dialogos->expectMessage(kConcluido, ui::Ok);
        centro.btnDesfazerFaturamento->click();
    });
    // nota() created the order as F; the undo opens it again as A.
    EXPECT_EQ(pedido(1), u"A"_s);
    // The lowest other row shows what the item has left after the units still used.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat(id_controle_icmsst_retido, ':', unidades_disponiveis::integer), ',' "
                     "ORDER BY id_controle_icmsst_retido) FROM korva_ven.controle_icmsst_retido"_s),
              u"2:45,3:0"_s);
}

// ---- Undo of a trip's CT-e ----

// Load list 710's invoice travels on trip 500 with CT-e 1 and 2 of company 3.
class DesfazerCTeTest : public test::CTeFixture {
protected:
    void SetUp() override
    {
        CTeFixture::SetUp();
        // desfeitos() reads this table without a filter, so it has to start empty.
        exec(u"DELETE FROM korva_fis.cte_desfaturamento"_s);
        exec(u"DELETE FROM korva_fis.cte_titulo_receber"_s);
        // Gives the connected database user the permission to invoice CT-e; a row that is already
        // there is kept as it is.
        exec(u"INSERT INTO korva_rh.funcionario (username, cte_permitir_faturar) VALUES (upper(session_user), 1) "
             "ON CONFLICT DO NOTHING"_s);
        exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
             "tipo_documento, numero, serie, origem, sequencial_nota, data_criacao) VALUES (7101, 3, 'A', 1, 'S', 101, "
             "'1', 'A', 7101, TIMESTAMP '2026-12-17 08:00:00')"_s);
        exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, "
             "sequencial_romaneio, nota_saida, serie, data_saida, valor_total) VALUES (7101, 7101, 3, 710, 101, '1', "
             "TIMESTAMP '2026-12-17 08:00:00', 100)"_s);
        for (int n : {1, 2})
            cte(n);
        exec(u"INSERT INTO korva_fis.cte_viagem (id_cte_viagem, id_emitente, codigo_empresa) VALUES (500, 3001, 3)"_s);
        // Links both CT-e to the trip through the same invoice: 501 carries 9001 and 502 carries
        // 9002.
        for (int n : {1, 2})
            exec(u"INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte, "
                 "sequencial_nota_saida) VALUES (%1, 500, %2, 7101)"_s.arg(500 + n).arg(9000 + n));
    }
    QString desfeitos()
    {
        // concat turns a null into nothing, so an undo without a trip still shows, as "9001//R"
        // with an empty middle part. With || the entry would be lost.
        return scalar(u"SELECT string_agg(concat(id_cte, '/', id_cte_viagem, '/', origem), ',' ORDER BY "
                      "id_cte_desfaturamento) FROM korva_fis.cte_desfaturamento"_s);
    }
};

TEST_F(DesfazerCTeTest, TheSecondFailingLeavesTheFirstUndoneAndBothTicked)
{
    // A received title holds the second back.
    exec(u"INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, valor) VALUES (93002, 1500) "
         "ON CONFLICT DO NOTHING"_s);
    // Only 100 of the title's 1500 have been received, so a part payment is already enough to
    // block the undo.
    exec(u"INSERT INTO korva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, valor_liquido) "
         "VALUES (93002, 93002, 100) ON CONFLICT DO NOTHING"_s);
    // Ties the title to 9002 alone, which leaves 9001 free to be undone. No conflict clause is
    // needed, as SetUp empties this table.
    exec(u"INSERT INTO korva_fis.cte_titulo_receber (id_cte, sequencial_titulo_receber) VALUES (9002, 93002)"_s);
    test::abreCentroNoRomaneio(*m_dialogos, 710, [&](TF_eDoc& centro) {
        centro.PageControl1->setCurrentWidget(centro.tsViagem);
        db::Query& q = *centro.Q_Viagem;
        // Both rows are there before the click. The test sets no ticks itself, so it relies on the
        // CT-e coming up selected.
        ASSERT_EQ(q.recordCount(), 2);
        m_dialogos->expectMessage(u"Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"_s, ui::Yes);
        ASSERT_TRUE(centro.btnDesfazerManifestacao->isVisible());
        centro.btnDesfazerManifestacao->click();
        // The first is off the list (open again); the second stays ticked.
        ASSERT_EQ(q.recordCount(), 1);
        // The row left must be the blocked one, still selected, so the user can try again without
        // ticking it anew.
        EXPECT_EQ(q.fieldByName(u"ID_CTE"_s).valueAt(0).toInt(), 9002);
        EXPECT_EQ(q.fieldByName(u"SEL"_s).valueAt(0).toInt(), 1);
        EXPECT_TRUE(centro.btnDesfazerManifestacao->isEnabled());
    });
    // The closing notice belongs to a complete undo; with one CT-e held back it must not appear.
    EXPECT_FALSE(m_dialogos->messages().contains(kConcluido));
    // Through the load list: the load list's own undo, with no trip.
    EXPECT_EQ(desfeitos(), u"9001//R"_s);
    // 9002 stays closed while 9001 below is open, so the failure of the second does not take back
    // the first.
    EXPECT_EQ(scalar(u"SELECT fechado FROM korva_fis.cte WHERE id_cte = 9002"_s), u"1"_s);
    EXPECT_EQ(scalar(u"SELECT fechado FROM korva_fis.cte WHERE id_cte = 9001"_s), u"0"_s);
}

} // namespace desfazer
} // namespace korva
