/*
 * Checks when the "Cancela" button of TF_eDoc holds back the NF-e of a cattle purchase and when it
 * goes on to its question. SetUp builds one chain of rows for company 3, from the order through
 * its settlement to the inbound invoice, the NF-e and the slaughter lot. The first test enters
 * through the order with gerenciarOrdemCompra, the second through a single NF-e with gerenciarNFe.
 * Both script the window first and press the button through cancela(), where the question is
 * answered No, so the NF-e stays authorised either way.
 */
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDoc.h"
#include "support/FakeDocumentManager.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QPushButton>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace korva {
namespace compra_gado {

using test::FakeDocumentManager;

// Must agree with the company's cgc and with the korva_nfe.parametros row that SetUp inserts for
// company 3.
const FakeDocumentManager::Credentials kManager{u"grupo 3"_s, u"33.444.555/0001-81"_s, u"gado"_s, u"g4d0"_s};
const QString kPergunta = u"Deseja realmente Cancelar esta(s) NFe(s)?"_s;
const QString kSigSif = u"Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate "
                        "SIGSIF. Caso seja necessário reabra a apuração.!"_s;
const QString kGuia = u"Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) "
                      "de Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de "
                      "prosseguir com o cancelamento."_s;

// Cattle purchase order 1500 of company 3: its settlement 1500 settles inbound
// invoice 1500, whose NF-e 1501 is authorised; it pays slaughter lot 1500.
class CompraGadoTest : public test::DbTest {
protected:
    // Unlike the company tables, which lose only the rows of company 3, the korva_pcp and
    // korva_pec tables listed here are emptied for all companies.
    void SetUp() override
    {
        DbTest::SetUp();
        m_dialogos = std::make_unique<test::ScriptedDialogs>();
        m_manager = std::make_unique<FakeDocumentManager>(kManager);
        m_manager->start();
        m_manager->setCertificateExpiry(u"17/12/2027 10:00:00"_s);
        // Rows that hold the id of another row go before it, such as acerto_lote before lote_abate
        // and acerto, and the company comes last. Keep that order when adding a table.
        for (const char* sql :
             {"DELETE FROM korva_pcp.sigsif_apuracao_abate_lote", "DELETE FROM korva_pcp.sigsif_apuracao_abate",
              "DELETE FROM korva_pec.acerto_lote", "DELETE FROM korva_pec.lote_abate",
              "DELETE FROM korva_pec.acerto_nota_fiscal", "DELETE FROM korva_pec.acerto",
              "DELETE FROM korva_pec.ordem_compra_guia_rec_icms", "DELETE FROM korva_pec.parametros",
              "DELETE FROM korva_mat.nota_saida WHERE codigo_empresa = 3",
              "DELETE FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 3",
              "DELETE FROM korva_nfe.parametros WHERE codigo_empresa = 3",
              "DELETE FROM korva_ven.parametros WHERE codigo_empresa = 3",
              "DELETE FROM korva_fis.empresa WHERE codigo_empresa = 3"})
            exec(QString::fromLatin1(sql));
        exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf) "
             "VALUES (3, 'TRES', '33.444.555/0001-81', 'SP')"_s);
        exec(u"INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (3, 1)"_s);
        // Reads port() of the manager, which therefore has to be started above.
        exec(u"INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
             "edoc_senha, edoc_delimitador) VALUES (3, 'http://127.0.0.1', %1, 'grupo 3', 'gado', 'g4d0', '|')"_s.arg(
                 m_manager->port()));
        // The NF-e's own id is 1501, but sequencial_nota is 1500: that number, and not the id,
        // ties it to the inbound invoice of the settlement.
        exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
             "tipo_documento, numero, serie, origem, sequencial_nota, data_criacao) VALUES "
             "(1501, 3, 'A', 1, 'E', 501, '1', 'FE', 1500, TIMESTAMP '2026-12-17 08:00:00')"_s);
        exec(u"INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa) VALUES (1500, 1500, 3)"_s);
        // The middle link of the chain: it joins settlement 1500, and through it order 1500, to
        // inbound invoice 1500.
        exec(u"INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada) "
             "VALUES (1500, 1500, 1500)"_s);
        // The slaughter date is the one that the assessment rows of the first test carry as well.
        exec(u"INSERT INTO korva_pec.lote_abate (id_lote_abate, codigo_empresa, data_abate) "
             "VALUES (1500, 3, DATE '2026-12-15')"_s);
        exec(u"INSERT INTO korva_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (1500, 1500)"_s);
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-17 10:00:00', false)"_s);
    }
    void TearDown() override
    {
        m_manager.reset();
        m_dialogos.reset();
        DbTest::TearDown();
    }

    // "Cancela" on the ticked NF-e: the refusal, or the question answered No.
    void cancela(TF_eDoc& centro, const QString& recusa)
    {
        // An empty recusa means that nothing holds the NF-e back, so the question is expected. It
        // is answered No, which exercises the checks without cancelling. The message is scripted
        // before the click that brings it up.
        m_dialogos->expectMessage(recusa.isEmpty() ? kPergunta : recusa, recusa.isEmpty() ? ui::No : ui::Ok);
        centro.btnCancela->click();
    }

    std::unique_ptr<test::ScriptedDialogs> m_dialogos;
    std::unique_ptr<FakeDocumentManager> m_manager;
};

// Runs five combinations of assessment, parameter and guide against the same NF-e. Only a closed
// assessment, or a guide in a company that informs guides, leads to a refusal.
TEST_F(CompraGadoTest, TheOrdersAssessmentAndGuidesHoldItsNFeBack)
{
    struct Caso {
        const char* nome;
        QString apuracao; // the assessment's state when closed; null: none
        int informaGuia;  // the company's parameter (-1: no row)
        // Whether the order has a guide row. It blocks only together with informaGuia = 1.
        bool guia;
        QString recusa;
    };
    // "assessment reopened" keeps a closing date but has state "A", so the state decides and not
    // the date. "guide not informed" has the same guide as the case before it and differs only in
    // the parameter, 0 instead of 1.
    const QList<Caso> casos = {
        {"nothing", {}, -1, false, {}},
        {"assessment closed", u"F"_s, -1, false, kSigSif},
        {"assessment reopened", u"A"_s, -1, false, {}},
        {"guide informed", {}, 1, true, kGuia},
        {"guide not informed", {}, 0, true, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts without the rows of the one before. Otherwise the closed assessment
        // would still stand in the reopened case, which inserts the same id 1500 again.
        exec(u"DELETE FROM korva_pcp.sigsif_apuracao_abate_lote"_s);
        exec(u"DELETE FROM korva_pcp.sigsif_apuracao_abate"_s);
        exec(u"DELETE FROM korva_pec.ordem_compra_guia_rec_icms"_s);
        exec(u"DELETE FROM korva_pec.parametros"_s);
        // The cases written with {} have a null state and get no assessment row at all, which is
        // different from a reopened one.
        if (!c.apuracao.isNull()) {
            exec(u"INSERT INTO korva_pcp.sigsif_apuracao_abate (id_sigsif_apuracao_abate, codigo_empresa, data_abate, "
                 "fechamento_data, situacao) VALUES (1500, 3, DATE '2026-12-15', TIMESTAMP '2026-12-16 18:00:00', "
                 "'%1')"_s.arg(c.apuracao));
            // Ties the assessment to lot 1500, the lot that the order's settlement pays.
            exec(u"INSERT INTO korva_pcp.sigsif_apuracao_abate_lote (id_sigsif_apuracao_abate, id_lote_abate) "
                 "VALUES (1500, 1500)"_s);
        }
        if (c.informaGuia >= 0)
            exec(u"INSERT INTO korva_pec.parametros (codigo_empresa, informar_guia_recolhimento) VALUES (3, %1)"_s.arg(
                c.informaGuia));
        if (c.guia)
            exec(u"INSERT INTO korva_pec.ordem_compra_guia_rec_icms (id_ordem_compra_guia_rec_icms, "
                 "id_ordem_compra_gado, numero_guia, valor) VALUES (1500, 1500, 'GARE 77', 1250)"_s);
        TF_eDoc centro;
        m_dialogos->expectModal([&](QWidget*) {
            db::Query& q = *centro.Q_OrdemCompra;
            // The order's tab lists the NF-e of its settlement.
            EXPECT_EQ(q.recordCount(), 1);
            q.first();
            EXPECT_EQ(q.fieldByName(u"ID_NOTA_FISCAL"_s).asInteger(), 1501);
            // Ticks the NF-e through the dataset of the order's tab, since the cancel works on
            // ticked rows there. The post() has to come before the click so that the tick is
            // stored.
            q.edit();
            q.fieldByName(u"SEL"_s).setAsInteger(1);
            q.post();
            cancela(centro, c.recusa);
            return 0;
        });
        centro.gerenciarOrdemCompra(1500);
        m_dialogos->verify();
        // Holds for refusals and for the question alike, because the question was answered No.
        EXPECT_EQ(scalar(u"SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1501"_s), u"A"_s);
    }
}

// Here the order isn't given: it has to be found from the NF-e. 1501 leads to order 1500 and its
// guide, and is refused.
TEST_F(CompraGadoTest, AnFENFeGetsItsOrdersGuideAndOneWithoutSettlementPasses)
{
    exec(u"INSERT INTO korva_pec.parametros (codigo_empresa, informar_guia_recolhimento) VALUES (3, 1)"_s);
    exec(u"INSERT INTO korva_pec.ordem_compra_guia_rec_icms (id_ordem_compra_guia_rec_icms, id_ordem_compra_gado, "
         "numero_guia, valor) VALUES (1500, 1500, 'GARE 77', 1250)"_s);
    // Its sequencial_nota 1999 appears in no settlement row, so it leads to no order. The guide of
    // order 1500 must not hold it back, though company and parameter are the same.
    exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
         "tipo_documento, numero, serie, origem, sequencial_nota, data_criacao) VALUES "
         "(1502, 3, 'A', 1, 'E', 502, '1', 'FE', 1999, TIMESTAMP '2026-12-17 08:00:00')"_s);
    // The second value is the refusal expected; the empty one for 1502 makes cancela() wait for
    // the question instead.
    for (const auto& caso : {std::pair{1501, kGuia}, std::pair{1502, QString()}}) {
        const int id = caso.first;
        const QString recusa = caso.second;
        SCOPED_TRACE(id);
        TF_eDoc centro;
        m_dialogos->expectModal([&](QWidget*) {
            // No row is ticked first: opened by id, the window works on that one NF-e.
            cancela(centro, recusa);
            return 0;
        });
        centro.gerenciarNFe(id);
        m_dialogos->verify();
    }
}

} // namespace compra_gado
} // namespace korva
