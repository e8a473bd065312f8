/*
 * Drives the centre's trip tab against the test database and a fake document manager. SetUp builds
 * one trip with three CT-e linked to a single invoice; abreViagem opens the centre on the load
 * list, selects the tab and hands the form to the test's lambda. There the tests click the form's
 * buttons, and then read the tables and the lots the manager received. A dialog box has to be
 * queued on m_dialogos before the click that raises it, because that click does not return until
 * the box is answered.
 */
#include "CTe.h"

#include "Centro.h"
#include "edoc/actions/U_eDocObservacao.h"
#include "ui/DBMemo.h"
#include "ui/SpeedButton.h"

#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace korva {
namespace cte_viagem {

using test::FakeDocumentManager;

constexpr int kRomaneio = 710;

// The trip of load list 710: its invoice 7101 carries CT-e 1 and 2 of company
// 3; CT-e 3 on the same trip is another carrier's.
class CTeViagemTest : public test::CTeFixture {
protected:
    void SetUp() override
    {
        CTeFixture::SetUp();
        // Characters 35 to 42 of the 44-digit key are its numeric code, so mid(35, 8) gives
        // 10000101 here, the last argument of this call.
        const QString chaveNFe = test::chaveAcesso(35, QDate(2026, 12, 17), u"33444555000181"_s, 55, 1, 101, 1, 10000101);
        exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
             "tipo_documento, numero, serie, chave_acesso, senha_chave_acesso, origem, sequencial_nota, data_criacao, "
             "data_emissao) VALUES (7101, 3, 'D', 1, 'S', 101, '1', '%1', '%2', 'A', 7101, "
             "TIMESTAMP '2026-12-17 08:00:00', TIMESTAMP '2026-12-17 08:00:00')"_s.arg(chaveNFe, chaveNFe.mid(35, 8)));
        exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, "
             "sequencial_romaneio, nota_saida, serie, data_saida, valor_total) VALUES (7101, 7101, 3, %1, 101, '1', "
             "TIMESTAMP '2026-12-17 08:00:00', 100)"_s.arg(kRomaneio));
        for (int n : {1, 2}) {
            cte(n);
            veiculo(n, n, u"ABC1D23"_s);
        }
        // Entity 3005 becomes the other carrier: CT-e 3 below names it as issuer, while trip 500
        // has issuer 3001.
        exec(u"UPDATE korva_ven.entidade SET cpf_cnpj = '%1' WHERE id_entidade = 3005"_s.arg(
            test::cnpjDe(u"445556660001"_s)));
        cte(3, {{u"emitente_id_entidade"_s, u"3005"_s}});
        exec(u"INSERT INTO korva_fis.cte_viagem (id_cte_viagem, id_emitente, codigo_empresa) VALUES (500, 3001, 3)"_s);
        // The links get ids 501 to 503 and point at CT-e 9001 to 9003. CT-e 3 is linked too, so
        // its absence from the tab can't come from a missing link.
        for (int n : {1, 2, 3})
            exec(u"INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte, "
                 "sequencial_nota_saida) VALUES (%1, 500, %2, 7101)"_s.arg(500 + n).arg(9000 + n));
    }

    // The centre on the load list, switched to its trip tab.
    void abreViagem(const std::function<void(TF_eDoc&)>& passos)
    {
        // An ASSERT that fails in this lambda leaves the lambda alone: passos is skipped, but the
        // checks after abreViagem still run.
        test::abreCentroNoRomaneio(*m_dialogos, kRomaneio, [&](TF_eDoc& centro) {
            const int aba = centro.PageControl1->indexOf(centro.tsViagem);
            ASSERT_TRUE(centro.PageControl1->isTabVisible(aba));
            EXPECT_EQ(centro.PageControl1->tabText(aba), u"Viagem"_s);
            centro.PageControl1->setCurrentIndex(aba);
            EXPECT_EQ(centro.lblImpressaoAuxiliar->text(), u"DACTE"_s);
            passos(centro);
        });
    }
    // Sets the tick of CT-e n, whose id is 9000 + n, and leaves the query on its row.
    static void marca(db::Query& lista, int n, int valor)
    {
        ASSERT_TRUE(lista.locate(u"ID_CTE"_s, double(9000 + n)));
        lista.edit();
        lista.fieldByName(u"SEL"_s).setAsInteger(valor);
        lista.post();
    }
};

TEST_F(CTeViagemTest, TripCTeWaitForTheirInvoiceAndThenGo)
{
    abreViagem([&](TF_eDoc& centro) {
        db::Query& q = *centro.Q_Viagem;
        ASSERT_EQ(q.recordCount(), 2); // the other carrier's CT-e is not listed
        // The listed rows arrive already ticked, so the send below needs no marking.
        EXPECT_EQ(q.fieldByName(u"SEL"_s).valueAt(0).toInt(), 1);
        EXPECT_EQ(q.fieldByName(u"SEL"_s).valueAt(1).toInt(), 1);
        // Invoice 7101 is still in 'D', so the send is refused with both CT-e named, and no
        // request goes out.
        m_dialogos->expectMessage(u"Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: "
                                  "\rCTe 1 - NFe 101,CTe 2 - NFe 101"_s,
                                  ui::Ok, ui::MsgType::Warning);
        centro.btnEnvia->click();
        EXPECT_TRUE(m_manager->requestsTo(u"cte/envia"_s).isEmpty());

        // The test does not reload the form, so the second click succeeds only if the invoice's
        // state is read again at that moment.
        exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 7101"_s);
        centro.btnEnvia->click();
    });
    ASSERT_EQ(m_manager->lots().size(), 1);
    EXPECT_EQ(m_manager->lots().front().documents.size(), 2);
    EXPECT_EQ(situacaoCTe(1), u"A"_s);
    EXPECT_EQ(situacaoCTe(2), u"A"_s);
    EXPECT_EQ(situacaoCTe(3), u"D"_s);
}

TEST_F(CTeViagemTest, ObservationsOnlyOfCTeInTyping)
{
    exec(u"UPDATE korva_fis.cte SET situacao = 'A' WHERE id_cte = 9002"_s);
    abreViagem([&](TF_eDoc& centro) {
        db::Query& q = *centro.Q_Viagem;
        // Ticked by hand, so that the authorised CT-e is in the selection whatever its tick was on
        // opening.
        marca(q, 2, 1);
        m_dialogos->expectMessage(
            u"Somente é permitido alterar observações de conhecimento de transporte em digitaçao!"_s, ui::Ok,
            ui::MsgType::Warning);
        centro.btnObservacoesViagem->click();

        // With CT-e 2 unticked the same button opens the editor, and the text must land on CT-e 1
        // alone.
        marca(q, 2, 0);
        m_dialogos->expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_eDocObservacao*>(w);
            // ASSERT_TRUE returns void and this lambda returns int, so the null case is left by
            // hand.
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            EXPECT_FALSE(d->DBMemo1->isReadOnly());
            d->DBMemo1->setPlainText(u"ENTREGAR ATE AS 18H"_s);
            d->B_Grava->click();
            return 0;
        });
        centro.btnObservacoesViagem->click();
        // The undo asks for the user's CT-e right first.
        m_dialogos->expectMessage(u"O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário "
                                  "aba \"Permissões\" sub-aba \"CTe\". Por Favor Verifique!"_s,
                                  ui::Ok);
        centro.btnDesfazerManifestacao->click();
    });
    EXPECT_EQ(scalar(u"SELECT observacoes_gerais FROM korva_fis.cte WHERE id_cte = 9001"_s), u"ENTREGAR ATE AS 18H"_s);
    EXPECT_TRUE(scalar(u"SELECT observacoes_gerais FROM korva_fis.cte WHERE id_cte = 9002"_s).isEmpty());
}

TEST_F(CTeViagemTest, ALoadListWithoutTripHasNoTripTab)
{
    // Trip 500 itself stays in cte_viagem; with its links gone the tab is hidden all the same.
    exec(u"DELETE FROM korva_fis.cte_viagem_pedido"_s);
    test::abreCentroNoRomaneio(*m_dialogos, kRomaneio, [&](TF_eDoc& centro) {
        EXPECT_FALSE(centro.PageControl1->isTabVisible(centro.PageControl1->indexOf(centro.tsViagem)));
    });
}

// The trip tab follows the load list of the current row.
TEST_F(CTeViagemTest, TheTripTabFollowsTheCurrentLoadList)
{
    const QString chaveNFe = test::chaveAcesso(35, QDate(2026, 12, 17), u"33444555000181"_s, 55, 1, 102, 1, 10000102);
    exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
         "tipo_documento, numero, serie, chave_acesso, senha_chave_acesso, origem, sequencial_nota, data_criacao, "
         "data_emissao) VALUES (7102, 3, 'D', 1, 'S', 102, '1', '%1', '%2', 'A', 7102, "
         "TIMESTAMP '2026-12-17 08:00:00', TIMESTAMP '2026-12-17 08:00:00')"_s.arg(chaveNFe, chaveNFe.mid(35, 8)));
    exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, "
         "sequencial_romaneio, nota_saida, serie, data_saida, valor_total) VALUES (7102, 7102, 3, %1, 102, '1', "
         "TIMESTAMP '2026-12-17 08:00:00', 100)"_s.arg(kRomaneio + 1));
    // Load list 711 joins 710 before the centre opens, which gives Q_Romaneio two rows. It holds
    // invoice 7102, but no trip links to it.
    InsereClausulaIn(14, kRomaneio + 1);
    test::abreCentroNoRomaneio(*m_dialogos, kRomaneio, [&](TF_eDoc& centro) {
        db::Query& romaneios = *centro.Q_Romaneio;
        const int aba = centro.PageControl1->indexOf(centro.tsViagem);
        ASSERT_EQ(romaneios.recordCount(), 2);
        // locate moves the current row, and the tab must follow at once: hidden on 711, back on
        // 710 with its two CT-e.
        ASSERT_TRUE(romaneios.locate(u"SEQUENCIAL_ROMANEIO"_s, double(kRomaneio + 1)));
        EXPECT_FALSE(centro.PageControl1->isTabVisible(aba));
        ASSERT_TRUE(romaneios.locate(u"SEQUENCIAL_ROMANEIO"_s, double(kRomaneio)));
        EXPECT_TRUE(centro.PageControl1->isTabVisible(aba));
        EXPECT_EQ(centro.Q_Viagem->recordCount(), 2);
    });
}

} // namespace cte_viagem
} // namespace korva
