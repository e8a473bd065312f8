#include "NFCe.h"

#include "core/Global_Library.h"

#include "db/Query.h"
#include "ui/FitaRtf.h"

#include <QTextDocument>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

using test::FakeDocumentManager;

class NFCeEnvioTest : public test::NFCeTest {
protected:
    static FakeDocumentManager::Outcome resultado(const QString& situacao, const QString& cstat, const QString& motivo)
    {
        FakeDocumentManager::Outcome o;
        o.situacao = situacao;
        o.cstat = cstat;
        o.motivo = motivo;
        return o;
    }
    bool envia(double id, const TFormaEmissao& f = forma(1, u"Normal"_s), TTipoEnvioNFCe tipo = teNFCE)
    {
        configura();
        return m_centro->EnviarNFCe(id, m_fita.get(), f, tipo);
    }
    int posts(const QString& caminho) const { return int(m_manager->requestsTo(caminho).size()); }
};

// A coupon in typing, mode 1, on the real server: the lot as the manager
// reads it, the authorised coupon with its protocol, date, XML and tape.
TEST_F(NFCeEnvioTest, AnAuthorisedCouponKeepsItsProtocolXmlTextAndTape)
{
    const double id = cupomIdentificado(1);
    EXPECT_TRUE(envia(id));
    ASSERT_EQ(m_manager->lots().size(), 1);
    const FakeDocumentManager::Lot lote = m_manager->lots().first();
    EXPECT_EQ(lote.path, u"nfce/envia"_s);
    EXPECT_TRUE(lote.tx2);
    EXPECT_FALSE(lote.number.isEmpty());
    ASSERT_EQ(lote.documents.size(), 1);
    EXPECT_EQ(lote.documents.first().key, chaveCupom(1));
    EXPECT_TRUE(lote.unread.isEmpty()) << lote.unread.join(u'\n').toStdString();
    const QStringList texto = coluna(id, u"txt2"_s).split(u"\r\n"_s);
    EXPECT_EQ(texto.mid(0, 2), (QStringList{u"Formato=tx2"_s, u"NumLote="_s + lote.number}));

    EXPECT_EQ(coluna(id, u"situacao"_s), u"A"_s);
    EXPECT_EQ(coluna(id, u"numero_protocolo"_s), u"135260000000001"_s);
    EXPECT_EQ(coluna(id, u"chave_acesso"_s), chaveCupom(1));
    EXPECT_EQ(coluna(id, u"data_autorizacao"_s), u"2026-12-17 10:05:00"_s);
    EXPECT_EQ(coluna(id, u"xml_sefaz"_s), FakeDocumentManager::procXml(chaveCupom(1)));
    EXPECT_TRUE(coluna(id, u"retorno_sefaz"_s).contains(u"<![CDATA[<nfeProc"_s));
    EXPECT_TRUE(naFita(u"Autorizado o uso da NFCe"_s, Qt::darkGreen));
    EXPECT_TRUE(naFita(u"Término do Envio da NFCe a SEFAZ"_s, Qt::black));

    // The tape read back from the coupon: the lines before the last one.
    QTextDocument lido;
    ui::RtfParaFita(coluna(id, u"log_operacao_venda"_s), lido);
    EXPECT_TRUE(lido.toPlainText().contains(u"Início do Envio da NFCe a SEFAZ"_s));
    EXPECT_TRUE(lido.toPlainText().contains(u"      Autorizado o uso da NFCe"_s)) << lido.toPlainText().toStdString();
    EXPECT_FALSE(m_fita->toPlainText().contains(u"c@ixa"_s));
    EXPECT_FALSE(coluna(id, u"log_operacao_venda"_s).contains(u"c@ixa"_s));
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u'\n').toStdString();
}

// The same coupon as NF-e goes by the NF-e road: its lot, view and words.
TEST_F(NFCeEnvioTest, ACouponSentAsNFeGoesByTheNFeRoad)
{
    const double id = cupomIdentificado(2);
    // As NF-e the coupon carries a model-55 key of the NF-e series.
    exec(u"UPDATE korva_pdv.cupom SET tipo_nota = 'NFE', codigo_modelo_documento = '55', chave_acesso = '%1' "
         "WHERE id_cupom = %2"_s.arg(chaveCupom(2, 1, emissao(), 55))
             .arg(id));
    EXPECT_TRUE(envia(id, forma(1, u"Normal"_s), TeNFE)) << m_fita->toPlainText().toStdString();
    ASSERT_EQ(m_manager->lots().size(), 1);
    EXPECT_EQ(m_manager->lots().first().path, u"nfe/envia"_s);
    EXPECT_FALSE(m_manager->lots().first().ignoreMode);
    EXPECT_EQ(posts(u"nfce/envia"_s), 0);
    EXPECT_EQ(coluna(id, u"situacao"_s), u"A"_s);
    EXPECT_TRUE(naFita(u"Início do Envio da NFe a SEFAZ"_s, Qt::black));
    EXPECT_TRUE(naFita(u"Autorizado o uso da NFe"_s, Qt::darkGreen));
    EXPECT_FALSE(naFita(u"Autorizado o uso da NFCe"_s, Qt::darkGreen));
    EXPECT_TRUE(naFita(u"Término do Envio da NFe a SEFAZ"_s, Qt::black));
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u'\n').toStdString();
}

// What the manager answers decides the coupon's state, the tape and the result.
TEST_F(NFCeEnvioTest, OutcomesOfTheManager)
{
    struct Caso {
        const char* nome;
        FakeDocumentManager::Outcome resultado;
        TFormaEmissao forma;
        QString situacao;
        bool retorno;
        QString linha;
        QColor cor;
        bool descartada;
    } casos[] = {
        {"rejected", FakeDocumentManager::Outcome::rejeitada(u"225"_s, u"Rejeição: Falha no Schema XML"_s),
         forma(1, u"Normal"_s), u"D"_s, false, u"Rejeição: Falha no Schema XML"_s, Qt::red, true},
        {"duplicity", FakeDocumentManager::Outcome::rejeitada(u"539"_s, u"Rejeição: Duplicidade de NF-e"_s),
         forma(1, u"Normal"_s), u"P"_s, false, u"Rejeição: Duplicidade de NF-e"_s, Qt::red, false},
        {"late authorisation", resultado(u"Autorizada"_s, u"150"_s, u"Autorizado o uso da NF-e, autorização fora de prazo"_s),
         forma(1, u"Normal"_s), u"A"_s, true, u"Autorizado o uso da NFCe"_s, Qt::darkGreen, false},
        {"FSDA not registered", resultado(u"Recebida"_s, u"103"_s, u"Lote recebido com sucesso"_s),
         forma(5, u"FSDA"_s, u"Falha na SEFAZ"_s), u"P"_s, true, u"NFCe emitida em Contingência FSDA"_s, Qt::red,
         false},
    };
    int n = 40;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        m_fita->clear();
        const double id = cupomIdentificado(++n);
        m_manager->scriptOutcome(chaveCupom(n), c.resultado);
        EXPECT_EQ(envia(id, c.forma), c.retorno);
        EXPECT_EQ(coluna(id, u"situacao"_s), c.situacao);
        EXPECT_TRUE(naFita(c.linha, c.cor)) << m_fita->toPlainText().toStdString();
        EXPECT_EQ(m_manager->knows(chaveCupom(n)), !c.descartada);
        EXPECT_EQ(naFita(u"   Descartando NFCe..."_s, Qt::black), c.descartada) << m_fita->toPlainText().toStdString();
    }
    // Code 150 read by key names the late authorisation.
    configura();
    EXPECT_EQ(m_centro->consultarNFCePorChave(chaveCupom(43), teNFCE, 943).descricaoRetorno,
              u"Autorizado o uso da NFCe, Autorização Fora Do Prazo"_s);
}

// A CF-e goes by the SAT's own send: the call posts nothing and answers by the
// coupon's state, true in a contingency mode.
TEST_F(NFCeEnvioTest, ACFeIsNotPostedHereAndAnswersByItsStateAndMode)
{
    const double normal = cupom(53);
    pagamento(normal, 1, 1, 125.5);
    EXPECT_FALSE(envia(normal, forma(1, u"Normal"_s), TeCFE));
    const double contingencia = cupom(54, {}, u"D"_s, 9);
    pagamento(contingencia, 1, 1, 125.5);
    EXPECT_TRUE(envia(contingencia, forma(9, u"Contingencia Offline"_s, u"Sem internet"_s), TeCFE));
    EXPECT_TRUE(m_manager->lots().isEmpty());
    EXPECT_EQ(coluna(contingencia, u"situacao"_s), u"D"_s);
}

// A coupon keyed for off-line contingency (digit 9) sent in mode 1 tells the
// manager to ignore the mode; sent in mode 9 it does not.
TEST_F(NFCeEnvioTest, IgnoreModeOnlyForAnOfflineKeySentInAnotherMode)
{
    const double a = cupom(51, {}, u"D"_s, 9);
    pagamento(a, 1, 1, 125.5);
    const double b = cupom(52, {}, u"D"_s, 9);
    pagamento(b, 1, 1, 125.5);
    envia(a, forma(1, u"Normal"_s));
    envia(b, forma(9, u"Contingencia Offline"_s, u"Sem internet"_s));
    ASSERT_EQ(m_manager->lots().size(), 2);
    EXPECT_TRUE(m_manager->lots()[0].ignoreMode);
    EXPECT_FALSE(m_manager->lots()[1].ignoreMode);
}

// Pre-checks: only a coupon in typing is sent; a contingency needs its reason.
TEST_F(NFCeEnvioTest, ACouponInProcessingOrAContingencyWithoutReasonIsRefused)
{
    const double id = cupom(60, {}, u"P"_s);
    const QString somente = u"Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso "
                            "tenha NFCe em Processamento."_s;
    m_dialogos->expectMessage(somente);
    EXPECT_FALSE(envia(id));
    m_dialogos->expectMessage(somente);
    m_dialogos->expectMessage(u"Atenção! Informe o motivo da Contingência para prosseguir! "_s);
    EXPECT_FALSE(envia(id, forma(9, u"Contingencia Offline"_s)));
    m_dialogos->verify();
    EXPECT_TRUE(m_manager->lots().isEmpty());
    EXPECT_EQ(coluna(id, u"situacao"_s), u"P"_s);
}

// A coupon of the previous month keeps its emission date (sent in off-line
// contingency, which the authority takes late); one of this month goes at the
// server's time of the send, which the authority takes in Normal.
TEST_F(NFCeEnvioTest, ACouponOfThePreviousMonthKeepsItsDateAndOneOfThisMonthGoesAtTheSendsTime)
{
    const QDate mesPassado = emissao().addMonths(-1);
    const double id = cupom(61, {}, u"D"_s, 9, mesPassado);
    pagamento(id, 1, 1, 125.5);
    EXPECT_TRUE(envia(id, forma(9, u"Contingencia Offline"_s, u"Sem internet"_s)));
    EXPECT_EQ(coluna(id, u"data_emissao"_s), mesPassado.toString(u"yyyy-MM-dd"_s) + u" 09:30:15"_s);

    // The server's clock at 12:52:07 today, the authority's a minute later.
    configura();
    const QString agora = emissao().toString(u"yyyy-MM-dd"_s) + u" 12:52:07"_s;
    Global_Library::DBXConnection().exec(u"SELECT set_config('korva.data_servidor', '%1', false)"_s.arg(agora));
    const QString dhEmi =
        Global_Library::DBXConnection().exec(u"SELECT korva_pdv.format_date_nfce(korva.sysdate())"_s).text(0, 0);
    m_manager->setReceiptTime(QDateTime::fromString(dhEmi, Qt::ISODate).addSecs(60));
    const double hoje = cupom(62);
    pagamento(hoje, 1, 1, 125.5);
    EXPECT_TRUE(envia(hoje)) << m_fita->toPlainText().toStdString();
    EXPECT_EQ(coluna(hoje, u"data_emissao"_s), agora);
    EXPECT_EQ(coluna(hoje, u"situacao"_s), u"A"_s);
    ASSERT_EQ(m_manager->lots().size(), 2);
    EXPECT_TRUE(m_manager->lots().last().documents.value(0).lines.contains(u"DHEMI_B09="_s + dhEmi));
}

// The authority takes an NFC-e in Normal only near its receipt time.
TEST_F(NFCeEnvioTest, ACouponEmittedLongBeforeItsReceiptIsRefusedAsLate)
{
    configura();
    const QString dhEmi =
        Global_Library::DBXConnection().exec(u"SELECT korva_pdv.format_date_nfce(korva.sysdate())"_s).text(0, 0);
    m_manager->setReceiptTime(
        QDateTime::fromString(dhEmi, Qt::ISODate).addSecs(FakeDocumentManager::kToleranceSeconds + 60));
    const double id = cupom(63);
    pagamento(id, 1, 1, 125.5);
    EXPECT_FALSE(envia(id));
    EXPECT_TRUE(naFita(u"Rejeição: NFC-e com Data-Hora de emissão atrasada"_s, Qt::red)) << m_fita->toPlainText().toStdString();
    EXPECT_EQ(coluna(id, u"situacao"_s), u"D"_s);
}

} // namespace
} // namespace korva
