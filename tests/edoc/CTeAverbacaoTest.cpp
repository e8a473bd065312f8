/*
 * Checks what the CT-e centre does with the insurer's answer, with no network: the sending routine
 * is replaced by a recorder that notes the operation and id and returns a prepared answer. A test
 * seeds a CT-e, its insurance row and sometimes a manifest, sets the answer with grava, clicks the
 * endorsement button through averba, and then compares the calls, the log and the tables. The
 * routine is shared by the whole process, so TearDown clears it, and the test without an installed
 * service depends on that.
 */
#include "CTe.h"

#include "edoc/cte/U_eDoc_CTe_Averbacao.h"

#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korva {
namespace cte_averbacao {

const QColor kVermelho(Qt::red);
const QColor kVerde(Qt::darkGreen);

// One call received by the recorder. Operation 0 is an endorsement and 1 a cancellation; the id is
// a double because the routine's signature passes it so.
struct Chamada {
    int operacao;
    double id;
};

// Company 3's CT-e endorsed through "Averbar Seguro" of the CT-e list, the
// service a recorder that answers what the case scripts.
class CTeAverbacaoTest : public test::CTeFixture {
protected:
    void SetUp() override
    {
        CTeFixture::SetUp();
        for (const char* t : {"korva_fis.mdfe_seguro_averbacao", "korva_fis.mdfe_seguro",
                              "korva_fis.cte_viagem_pedido_seguro", "korva_fis.seguradora"})
            exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // Removes the links from manifests to CT-es, so that an endorsement written here reaches
        // only the manifest a test creates.
        exec(u"DELETE FROM korva_fis.mdfe_documento WHERE id_cte IS NOT NULL"_s);
        // Only insurer 1 has pending sending switched on, with a window of 5 days; insurer 2 has
        // neither web service nor window.
        exec(u"INSERT INTO korva_fis.seguradora (id_seguradora, nome, utiliza_web_service, "
             "bo_enviar_averbacao_pendente, numero_dia_envio) VALUES (1, 'SEGURADORA WEB', 1, 1, 5), "
             "(2, 'SEGURADORA BALCAO', 0, 0, 0)"_s);
    }
    void TearDown() override
    {
        // The recorder captures this, so leaving it installed would let a later call write to a
        // destroyed fixture.
        definirEnviarAverbacaoCTe({});
        CTeFixture::TearDown();
    }

    void grava(const TXMLAverbacao& resposta)
    {
        // The answer is captured by value because the lambda outlives the argument of grava. The
        // caller gets it through the reference r.
        definirEnviarAverbacaoCTe([this, resposta](int operacao, TXMLAverbacao& r, double id) {
            m_chamadas.append({operacao, id});
            r = resposta;
        });
    }
    // CT-e n in the given state with one insurance row of the emitter.
    void segurado(int n, const QString& situacao, int seguradora = 1, const QString& averbacao = u"NULL"_s)
    {
        cte(n, {{u"situacao"_s, u"'%1'"_s.arg(situacao)}});
        // The number and return XML are filled from the start, so an untouched row can be told
        // from a rewritten one: for n = 1 the number is AV9001, as %2 is replaced in both places.
        exec(u"INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, "
             "situacao_averbacao, numero_averbacao, xml_retorno_averbacao) VALUES (%1, %2, 4, %3, %4, "
             "'AV%2', '<retorno/>')"_s.arg(7000 + n)
                 .arg(9000 + n)
                 .arg(seguradora)
                 .arg(averbacao));
    }
    // An MDF-e carrying CT-e n, with one insurance.
    void manifesto(int n)
    {
        // The manifest row is not deleted between the cases of a loop, so a repeated insert of the
        // same id must be harmless.
        exec(u"INSERT INTO korva_fis.mdfe (id_mdfe, situacao_mdfe) VALUES (%1, 'A') ON CONFLICT DO NOTHING"_s.arg(
            95000 + n));
        exec(u"INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte) VALUES (%1, %1, %2)"_s
                 .arg(95000 + n)
                 .arg(9000 + n));
        // The insurance takes the manifest's own id, so for n = 1 both are 95001.
        exec(u"INSERT INTO korva_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe) VALUES (%1, %1)"_s.arg(95000 + n));
    }
    QList<test::LinhaLogCTe> averba(const QList<double>& ids)
    {
        QList<test::LinhaLogCTe> log;
        abreCTe(ids, [&](TF_eDoc& centro) {
            for (db::Query& q = *centro.Q_Cte; !q.eof(); q.next()) {
                q.edit();
                q.fieldByName(u"SEL"_s).setAsInteger(1);
                q.post();
            }
            // The click is synchronous, so m_chamadas and the log are complete when it returns.
            centro.btnAverbarSeguro->click();
            log = logCTe(centro);
        });
        return log;
    }
    // The lines with text (the service status clears the start line).
    static int comTexto(const QList<test::LinhaLogCTe>& log)
    {
        return int(std::count_if(log.begin(), log.end(), [](const auto& l) { return !l.texto.isEmpty(); }));
    }
    QString seguro(int n, const QString& coluna)
    {
        return scalar(u"SELECT %1 FROM korva_fis.cte_seguro WHERE id_cte = %2"_s.arg(coluna).arg(9000 + n));
    }

    QList<Chamada> m_chamadas;
};

TEST_F(CTeAverbacaoTest, TheAnswerDecidesWhatIsWrittenAndLogged)
{
    struct Caso {
        const char* nome;
        TTipoRetorno tipo;
        QString codigo;
        QString situacao; // empty: the row untouched
        QString linha;    // empty: no line after the start
        QColor cor;
    };
    // NumDoc is 77 while the CT-e is number 1, so the lines show which number is used: 002 logs
    // the CT-e's own, while success and 001 log the one in the answer. Only 002 moves the row to
    // P; 001 leaves it untouched.
    const QList<Caso> casos = {
        {"endorsed", TTipoRetorno::trAverbado, {}, u"A"_s,
         u"Averbação Seguro. CTe 77 Averbado com Sucesso! Protocolo Averbação: PROT1"_s, kVerde},
        {"refused 001", TTipoRetorno::trErroAverbacao, u"001"_s, {}, u"Averbação Seguro. CTe 77. Erro: 001 | recusa"_s,
         kVermelho},
        {"refused 002", TTipoRetorno::trErroAverbacao, u"002"_s, u"P"_s,
         u"Averbação Seguro. CTe 1. Erro: 002 | recusa"_s, kVermelho},
        {"test", TTipoRetorno::trTeste, {}, u"A"_s,
         u"Averbação Seguro. CTe 77 Averbado com Sucesso! Protocolo Averbação: PROT1"_s, kVerde},
        {"no web service", TTipoRetorno::trNaoUtilizaWebService, {}, {}, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Fixed ids are inserted again in the next round, so the rows go first, dependents before
        // the rows they refer to.
        exec(u"DELETE FROM korva_fis.mdfe_seguro_averbacao"_s);
        exec(u"DELETE FROM korva_fis.mdfe_seguro"_s);
        exec(u"DELETE FROM korva_fis.mdfe_documento WHERE id_cte IS NOT NULL"_s);
        exec(u"DELETE FROM korva_fis.cte_seguro"_s);
        exec(u"DELETE FROM korva_fis.cte"_s);
        m_chamadas.clear();
        segurado(1, u"A"_s);
        manifesto(1);
        TXMLAverbacao r;
        // The other fields are filled in failure cases too, so the protocol must be ignored
        // because of the type and not because it is missing.
        r.tipoRetorno = c.tipo;
        r.NumDoc = u"77"_s;
        r.ProtocoloAverbacao = u"PROT1"_s;
        r.XML = u"<averbado/>"_s;
        r.DataAverbacao = u"16/12/2026"_s;
        r.HoraAverbacao = u"10:11:12"_s;
        r.CodigoErro = c.codigo;
        r.DescCompletaErro = u"recusa"_s;
        grava(r);
        const auto log = averba({9001});
        ASSERT_EQ(m_chamadas.size(), 1);
        EXPECT_EQ(m_chamadas.front().operacao, 0);
        EXPECT_EQ(m_chamadas.front().id, 9001);
        EXPECT_EQ(seguro(1, u"situacao_averbacao"_s), c.situacao);
        EXPECT_EQ(comTexto(log), c.linha.isEmpty() ? 0 : 1);
        if (!c.linha.isEmpty()) {
            EXPECT_TRUE(temLinha(log, c.linha, c.cor)) << log.last().texto.toStdString();
        }
        const bool averbado = c.situacao == u"A"_s;
        // Unless endorsed, the row keeps the seeded AV9001, also when a refusal sets the situation
        // to P.
        EXPECT_EQ(seguro(1, u"numero_averbacao"_s), averbado ? u"PROT1"_s : u"AV9001"_s);
        // An endorsement is also copied to the manifest that carries the CT-e, found through
        // mdfe_documento and its mdfe_seguro row.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fis.mdfe_seguro_averbacao WHERE numero_averbacao = 'PROT1'"_s),
                  averbado ? u"1"_s : u"0"_s);
        if (averbado) {
            // Date and time arrive as two texts, day first, and are stored as one timestamp:
            // 16/12/2026 and 10:11:12 give 2026-12-16 10:11:12.
            EXPECT_EQ(seguro(1, u"data_averbacao"_s), u"2026-12-16 10:11:12"_s);
            EXPECT_EQ(seguro(1, u"xml_retorno_averbacao"_s), u"<averbado/>"_s);
            EXPECT_EQ(seguro(1, u"origem_averbacao"_s), u"A"_s);
            EXPECT_FALSE(seguro(1, u"usuario_averbacao"_s).isEmpty());
        }
    }
}

TEST_F(CTeAverbacaoTest, ACancelledCTesEndorsementIsCancelledWithItsManifestRow)
{
    segurado(1, u"C"_s, 1, u"'A'"_s);
    manifesto(1);
    // Carries the same number as the insurance row of CT-e 9001 and hangs on manifest insurance
    // 95001; the cancellation must delete it.
    exec(u"INSERT INTO korva_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao) "
         "VALUES (1, 95001, 'AV9001')"_s);
    TXMLAverbacao r;
    r.tipoRetorno = TTipoRetorno::trAverbado;
    r.NumDoc = u"1"_s;
    r.ProtocoloAverbacao = u"AV9001"_s;
    r.XML = u"<cancelado/>"_s;
    grava(r);
    const auto log = averba({9001});
    ASSERT_EQ(m_chamadas.size(), 1);
    // The operation comes from the states: a cancelled CT-e whose endorsement is at A asks for 1.
    EXPECT_EQ(m_chamadas.front().operacao, 1);
    EXPECT_TRUE(temLinha(log, u"CTe 1 Cancelamento Averbação com Sucesso! Protocolo Averbação: AV9001"_s, kVerde));
    EXPECT_EQ(seguro(1, u"situacao_averbacao"_s), u"C"_s);
    EXPECT_EQ(seguro(1, u"xml_retorno_cancelamento"_s), u"<cancelado/>"_s);
    // No date in the answer: the server's.
    EXPECT_FALSE(seguro(1, u"data_cancelamento"_s).isEmpty());
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fis.mdfe_seguro_averbacao"_s), u"0"_s);
}

TEST_F(CTeAverbacaoTest, APendingCancelledCTeIsRetriedWithinItsInsurersWindow)
{
    // The CT-e was issued 3 days ago, which falls inside a window of 5 days and outside one of 2.
    for (const int janela : {5, 2}) {
        SCOPED_TRACE(janela);
        exec(u"DELETE FROM korva_fis.cte_seguro"_s);
        exec(u"DELETE FROM korva_fis.cte"_s);
        m_chamadas.clear();
        exec(u"UPDATE korva_fis.seguradora SET numero_dia_envio = %1 WHERE id_seguradora = 1"_s.arg(janela));
        // The selected CT-e belongs to insurer 2, so the pending one of insurer 1 is the only
        // candidate for a retry.
        segurado(1, u"A"_s, 2);
        segurado(2, u"C"_s, 1, u"'P'"_s);
        exec(u"UPDATE korva_fis.cte SET data_emissao = korva.sysdate() - interval '3 days' WHERE id_cte = 9002"_s);
        TXMLAverbacao r;
        // This answer writes nothing to the row, so only the calls matter.
        r.tipoRetorno = TTipoRetorno::trNaoUtilizaWebService;
        grava(r);
        // Only 9001 is opened and selected; a call for 9002 can come only from the retry of
        // pending ones.
        averba({9001});
        QList<double> enviados;
        // Packs id and operation into one number, so one comparison covers both and the order:
        // 9002 with operation 1 becomes 90021.
        for (const Chamada& c : m_chamadas)
            enviados.append(c.id * 10 + c.operacao);
        const QList<double> esperados = janela == 5 ? QList<double>{90010, 90021} : QList<double>{90010};
        EXPECT_EQ(enviados, esperados);
    }
}

// Without the module's start (shipping's call not installed) the centre knows
// the insurer but reaches no service: a web-service insurer is an error.
TEST_F(CTeAverbacaoTest, WithoutTheModulesStartTheCentreKnowsTheInsurerButNoService)
{
    struct Caso {
        const char* nome;
        QString seguradora; // NULL: no insurer
        bool aviso;
    };
    const QList<Caso> casos = {
        {"no insurer", u"NULL"_s, false},
        {"insurer without web service", u"2"_s, false},
        {"web-service insurer", u"1"_s, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(u"DELETE FROM korva_fis.cte_seguro"_s);
        exec(u"DELETE FROM korva_fis.cte"_s);
        cte(1, {{u"situacao"_s, u"'A'"_s}});
        exec(u"INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora) "
             "VALUES (7001, 9001, 4, %1)"_s.arg(c.seguradora));
        const auto log = averba({9001});
        // The warning is due only when a service would be needed; the other two cases must end
        // without a line of text.
        EXPECT_EQ(temLinha(log, u"O serviço de averbação do seguro não foi instalado no início do módulo."_s, kVermelho),
                  c.aviso);
        EXPECT_EQ(comTexto(log), c.aviso ? 1 : 0);
        EXPECT_TRUE(seguro(1, u"situacao_averbacao"_s).isEmpty());
    }
}

} // namespace cte_averbacao
} // namespace korva
