/*
 * Runs the CT-e insurance endorsement from the database row to the HTTP request and back, against
 * a fake insurer's service that answers in a chosen mode. The fixture seeds the insurers, points
 * the configuration at the fake and installs the sending routine; its helpers then create an
 * insured CT-e, click the endorsement button of the centre and read back the log and the insurance
 * row. The credentials live twice, in the fake and in the seguradora table, and the tests depend
 * on the two agreeing unless a case changes one. Some tests skip the window and call the loading,
 * sending or SOAP routines directly.
 */
#include "CTe.h"

#include "edoc/cte/U_eDoc_CTe_Averbacao.h"
#include "net/HttpClient.h"
#include "shipping/U_AverbacaoSeguro.h"
#include "shipping/U_AverbacaoSeguroATM.h"
#include "support/ConfiguracaoTeste.h"
#include "support/FakeAverbacaoService.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace korva {
namespace cte_averbacao_seguradora {

using test::FakeAverbacaoService;

const QColor kVermelho(Qt::red);
const QColor kVerde(Qt::darkGreen);
// Distinctive, so a leak anywhere is found.
const QString kSenha = u"Senh@-Q7x-Distinta"_s;
// What the fake accepts as a login. SetUp writes the same three values to insurer 1, so changing
// one side alone turns successful cases into error 900.
const test::FakeAverbacaoService::Acesso kAcesso{u"korva.teste"_s, kSenha, u"00099"_s};

// Accents of Latin-1 and two characters outside it (an em dash, the euro).
QString xmlCTe(const QString& chave)
{
    // The adjacent pieces join into one literal before _s and arg apply, so %1 is filled wherever
    // it stands. The text must stay free of single quotes, because segurado puts it between quotes
    // in SQL.
    return u"<cteProc versao=\"3.00\"><CTe><infCte Id=\"CTe%1\"><ide><xMunIni>SÃO JOSÉ DOS PINHAIS</xMunIni></ide>"
           "<compl><xObs>Carne bovina — refrigerada, seguro em €</xObs></compl></infCte></CTe></cteProc>"_s.arg(chave);
}
QString xmlCancelamento(const QString& chave)
{
    return u"<procEventoCTe><eventoCTe><infEvento><chCTe>%1</chCTe><descEvento>Cancelamento</descEvento>"
           "</infEvento></eventoCTe></procEventoCTe>"_s.arg(chave);
}

// Company 3's CT-e endorsed at the insurer's service (the fake), through the
// routine shipping installs behind the centre's call.
class CTeAverbacaoSeguradoraTest : public test::CTeFixture {
protected:
    CTeAverbacaoSeguradoraTest() : servico(kAcesso) {}

    void SetUp() override
    {
        CTeFixture::SetUp();
        // A fixed moment in the service's answer lets a test compare data_averbacao with an exact
        // text, 2026-12-17 09:30:15.
        servico.setMomento(QDateTime(QDate(2026, 12, 17), QTime(9, 30, 15)));
        servico.start();
        configura(servico.endereco());
        // Rows that point to others go first: mdfe_seguro_averbacao holds the id of an
        // mdfe_seguro, and seguradora goes last because insurance rows refer to it.
        for (const char* t : {"korva_fis.mdfe_seguro_averbacao", "korva_fis.mdfe_seguro",
                              "korva_fis.cte_viagem_pedido_seguro", "korva_fis.seguradora"})
            exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // Insurer 1 uses the web service with the login the fake expects. Insurer 2 has
        // utiliza_web_service 0, so a CT-e insured there must cause no request even though it has
        // a login too.
        exec(u"INSERT INTO korva_fis.seguradora (id_seguradora, nome, utiliza_web_service, usuario_web_service, "
             "senha_web_service, codigo_atm, bo_enviar_averbacao_pendente, numero_dia_envio) VALUES "
             "(1, 'SEGURADORA WEB', 1, 'korva.teste', '%1', '00099', 0, 0), "
             "(2, 'SEGURADORA BALCAO', 0, 'balcao', 'outra', '1', 0, 0)"_s.arg(kSenha));
        InstalaAverbacaoSeguro();
    }
    void TearDown() override
    {
        // The installed routine outlives the fixture object, so it is taken out here; otherwise a
        // later test that expects no routine would still reach this one.
        definirEnviarAverbacaoCTe({});
        config.reset();
        CTeFixture::TearDown();
    }

    // Replaces the configuration in force; a test may call it again after SetUp. An empty address
    // gives an empty configuration, with neither the address nor the time limit in it.
    void configura(const QString& endereco, int tempo = 1500)
    {
        // Without this reset the new object would be built before the assignment destroys the old
        // one, and the old destructor would run last, over the new configuration.
        config.reset();
        config = std::make_unique<test::ConfiguracaoTeste>(
            endereco.isEmpty() ? QByteArray()
                               : u"[averbacao]\nendereco=%1\ntempo_limite_ms=%2\n"_s.arg(endereco).arg(tempo).toUtf8());
    }

    // CT-e n in the given state, with its XMLs and one insurance row.
    void segurado(int n, const QString& situacao, const QMap<QString, QString>& extra = {},
                  const QString& responsavel = u"4"_s, const QString& seguradora = u"1"_s,
                  const QString& averbacao = u"NULL"_s)
    {
        // The values are SQL expressions, not plain text: strings bring their own quotes, numbers
        // and NULL go bare. For n = 1 the insurance row is 7001 and points to CT-e 9001.
        QMap<QString, QString> c = {{u"situacao"_s, u"'%1'"_s.arg(situacao)},
                                    {u"arquivo_cte"_s, u"'%1'"_s.arg(xmlCTe(test::chaveCTe(n)))},
                                    {u"xml_cancelamento"_s, u"'%1'"_s.arg(xmlCancelamento(test::chaveCTe(n)))}};
        // QMap::insert replaces the value of an existing key, so extra can override the defaults
        // above as well as add columns.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            c.insert(it.key(), it.value());
        cte(n, c);
        // The CT-e is created before this row, which refers to it. The last arg fills %3 to %5 in
        // one pass, so text inserted for one of them is not searched for the next placeholder.
        exec(u"INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, "
             "situacao_averbacao) VALUES (%1, %2, %3, %4, %5)"_s.arg(7000 + n)
                 .arg(9000 + n)
                 .arg(responsavel, seguradora, averbacao));
    }
    QList<test::LinhaLogCTe> averba(const QList<double>& ids)
    {
        // The log is copied out inside the callback, while the centre is at hand, and returned
        // after abreCTe ends.
        QList<test::LinhaLogCTe> log;
        abreCTe(ids, [&](TF_eDoc& centro) {
            for (db::Query& q = *centro.Q_Cte; !q.eof(); q.next()) {
                q.edit();
                q.fieldByName(u"SEL"_s).setAsInteger(1);
                q.post();
            }
            // click() runs the connected slots before it returns, so the log read next already
            // holds the result of the sending. On a disabled button it would do nothing.
            centro.btnAverbarSeguro->click();
            log = logCTe(centro);
        });
        return log;
    }
    QString seguro(int n, const QString& coluna)
    {
        // The column name is spliced into the SQL, so it must be a plain identifier. The tests
        // read a NULL column as empty text.
        return scalar(u"SELECT %1 FROM korva_fis.cte_seguro WHERE id_cte = %2"_s.arg(coluna).arg(9000 + n));
    }
    // Nothing the user sees or the module keeps carries the password.
    void semSenha(const QList<test::LinhaLogCTe>& log)
    {
        // Looks in the log, the recorded dialogs and the two stored answers. In the LIKE pattern
        // '%%1%' only the inner %1 is a placeholder, which leaves the password between two
        // wildcards.
        for (const test::LinhaLogCTe& l : log)
            EXPECT_FALSE(l.texto.contains(kSenha)) << l.texto.toStdString();
        for (const QString& m : m_dialogos->messages())
            EXPECT_FALSE(m.contains(kSenha)) << m.toStdString();
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fis.cte_seguro WHERE xml_retorno_averbacao LIKE '%%1%' "
                         "OR xml_retorno_cancelamento LIKE '%%1%'"_s.arg(kSenha)),
                  u"0"_s);
    }

    FakeAverbacaoService servico;
    // Held by pointer so that configura can swap it during a test.
    std::unique_ptr<test::ConfiguracaoTeste> config;
};

// Calls the loading and sending routines directly, without the centre. The load returns 1 when
// there is something to send, 0 when the insurer does not use the service and -1 when no insurance
// row qualifies.
TEST_F(CTeAverbacaoSeguradoraTest, WhatIsSentComesFromTheQualifyingInsuranceRowOnly)
{
    struct Caso {
        const char* nome;
        QString tipoCte;
        QString responsavel;
        QString averbacao;  // SQL literal
        QString seguradora; // NULL: no insurer
        int retorno;
        TTipoRetorno tipo;
    };
    // A row qualifies with tipo_cte 0, responsavel 4, a situation of P or NULL and an insurer. The
    // refused cases each break one of these conditions, so a failure names the condition that was
    // lost.
    const QList<Caso> casos = {
        {"pending", u"0"_s, u"4"_s, u"'P'"_s, u"1"_s, 1, TTipoRetorno::trAverbado},
        {"null situation read as P", u"0"_s, u"4"_s, u"NULL"_s, u"1"_s, 1, TTipoRetorno::trAverbado},
        {"complementary CT-e", u"1"_s, u"4"_s, u"NULL"_s, u"1"_s, -1, TTipoRetorno::trNaoPossuiSeguradora},
        {"insured by the taker", u"0"_s, u"3"_s, u"NULL"_s, u"1"_s, -1, TTipoRetorno::trNaoPossuiSeguradora},
        {"endorsement cancelled", u"0"_s, u"4"_s, u"'C'"_s, u"1"_s, -1, TTipoRetorno::trNaoPossuiSeguradora},
        {"no insurer", u"0"_s, u"4"_s, u"NULL"_s, u"NULL"_s, -1, TTipoRetorno::trNaoPossuiSeguradora},
        {"insurer not using the service", u"0"_s, u"4"_s, u"NULL"_s, u"2"_s, 0, TTipoRetorno::trNaoUtilizaWebService},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The same ids are inserted again in the next round, so the old rows must go, the
        // insurance before the CT-e it refers to.
        exec(u"DELETE FROM korva_fis.cte_seguro"_s);
        exec(u"DELETE FROM korva_fis.cte"_s);
        segurado(1, u"A"_s, {{u"tipo_cte"_s, c.tipoCte}}, c.responsavel, c.seguradora, c.averbacao);
        // The service counts requests over the whole test, so the case compares the difference and
        // not the total.
        const int antes = servico.requestCount();
        const TEnvioAverbacao e = CarregaEnvioAverbacao(9001);
        EXPECT_EQ(e.retorno, c.retorno);
        EXPECT_EQ(e.utilizaWebService, c.retorno == 1);
        if (c.retorno == 1) {
            EXPECT_EQ(e.usuario, u"korva.teste"_s);
            EXPECT_EQ(e.senha, kSenha);
            EXPECT_EQ(e.codAtm, u"00099"_s);
            EXPECT_EQ(e.xmlCte, xmlCTe(test::chaveCTe(1)));
            EXPECT_EQ(e.xmlCteCancel, xmlCancelamento(test::chaveCTe(1)));
        } else if (c.retorno == -1) {
            // Without a qualifying row neither the login nor the XML may be loaded. For 0 these
            // fields are not checked.
            EXPECT_TRUE(e.usuario.isEmpty() && e.senha.isEmpty() && e.codAtm.isEmpty() && e.xmlCte.isEmpty());
        }
        // Operation 0 asks for an endorsement; 9001 is the id of the CT-e that segurado(1) made.
        const TXMLAverbacao r = EnviarAverbacaoCTe(0, 9001);
        EXPECT_EQ(r.tipoRetorno, c.tipo);
        EXPECT_EQ(servico.requestCount() - antes, c.retorno == 1 ? 1 : 0);
        if (c.retorno != 1) {
            EXPECT_TRUE(r.XML.isEmpty() && r.NumDoc.isEmpty() && r.ProtocoloAverbacao.isEmpty());
        }
    }
}

TEST_F(CTeAverbacaoSeguradoraTest, AverbarSeguroRecordsWhatTheInsurerAnswers)
{
    using Modo = FakeAverbacaoService::Modo;
    // The fake derives the protocol from the CT-e key, so the expected log line can be built
    // before anything is sent.
    const QString protocolo = FakeAverbacaoService::protocolo(test::chaveCTe(1));
    const QString sucesso = u"Averbação Seguro. CTe 1 Averbado com Sucesso! Protocolo Averbação: "_s + protocolo;
    struct Caso {
        const char* nome;
        Modo modo;
        QString senha;    // the insurer's, in the database
        QString situacao; // empty: the row untouched
        QString linha;
        QColor cor;
    };
    // The three outcomes are A with a green line when endorsed, P when the insurer refuses, and an
    // untouched row when there is no usable answer. Error 001 counts as success here because the
    // CT-e is already endorsed.
    const QList<Caso> casos = {
        {"endorsed", Modo::Averbado, kSenha, u"A"_s, sucesso, kVerde},
        {"test environment", Modo::Teste, kSenha, u"A"_s, sucesso, kVerde},
        {"already endorsed (001)", Modo::Erro001, kSenha, u"A"_s, sucesso, kVerde},
        {"over the limit (005)", Modo::Erro005, kSenha, u"P"_s,
         u"Averbação Seguro. CTe 1. Erro: 005 | Valor da mercadoria acima do limite da apólice."_s, kVermelho},
        {"wrong password", Modo::Averbado, u"senha-velha"_s, u"P"_s,
         u"Averbação Seguro. CTe 1. Erro: 900 | Usuário, senha ou código ATM inválidos."_s, kVermelho},
        {"fault", Modo::Fault, kSenha, {}, u"Serviço indisponível"_s, kVermelho},
        {"HTTP 500", Modo::Http500, kSenha, {}, u"500"_s, kVermelho},
        {"late answer", Modo::Atraso, kSenha, {}, {}, kVermelho},
        {"dropped connection", Modo::Queda, kSenha, {}, {}, kVermelho},
        {"no element of the three", Modo::SemElementos, kSenha, {},
         u"A resposta do serviço de averbação do seguro não traz AVERBADO, TESTE nem ERRO"_s, kVermelho},
        {"not XML", Modo::NaoXml, kSenha, {}, u"A resposta do serviço de averbação do seguro não é um XML válido."_s,
         kVermelho},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(u"DELETE FROM korva_fis.cte_seguro"_s);
        exec(u"DELETE FROM korva_fis.cte"_s);
        // Runs in every round, so the wrong password of one case does not stay for the next. Only
        // the database side changes; the fake still expects kSenha and answers 900.
        exec(u"UPDATE korva_fis.seguradora SET senha_web_service = '%1' WHERE id_seguradora = 1"_s.arg(c.senha));
        // 3000 is twice the 1500 that configura writes as tempo_limite_ms, so the late answer has
        // to end as a failure.
        servico.setModo(c.modo, 3000);
        // Drops the dialogs of earlier cases, so semSenha judges only the ones of this run.
        m_dialogos->clearRecords();
        segurado(1, u"A"_s);
        const int antes = servico.requestCount();
        const auto log = averba({9001});
        // Exactly one request even when it fails, so there is no silent resend. The assertion also
        // guards the last() below against an empty list.
        ASSERT_EQ(servico.requestCount(), antes + 1);
        // The password reaches the service, and only there.
        EXPECT_TRUE(servico.requests().last().body.contains("<senha xsi:type=\"xsd:string\">" + c.senha.toLatin1() + '<'));
        EXPECT_EQ(seguro(1, u"situacao_averbacao"_s), c.situacao);
        // Every failure ends in one red line; the run does not stop silently.
        if (c.linha.isEmpty())
            EXPECT_EQ(log.last().cor, kVermelho) << log.last().texto.toStdString();
        else
            EXPECT_TRUE(temLinha(log, c.linha, c.cor)) << log.last().texto.toStdString();
        if (c.situacao == u"A"_s) {
            EXPECT_EQ(seguro(1, u"numero_averbacao"_s), protocolo);
            EXPECT_EQ(seguro(1, u"origem_averbacao"_s), u"A"_s);
            EXPECT_EQ(seguro(1, u"data_averbacao"_s), u"2026-12-17 09:30:15"_s);
            EXPECT_TRUE(seguro(1, u"xml_retorno_averbacao"_s).contains(protocolo));
        }
        semSenha(log);
    }
}

// The request as the service reads it: ISO-8859-1 on the wire, the accents
// as Latin-1 bytes, the characters outside it as references, the decoded XML
// the CT-e's own.
TEST_F(CTeAverbacaoSeguradoraTest, TheCTeXmlCrossesLatin1Intact)
{
    segurado(1, u"A"_s);
    averba({9001});
    // Stops the test here if nothing arrived, since first() on an empty list is undefined.
    ASSERT_EQ(servico.averbacoes().size(), 1);
    const FakeAverbacaoService::Averbacao a = servico.averbacoes().first();
    EXPECT_EQ(a.xmlCTe, xmlCTe(test::chaveCTe(1)));
    EXPECT_EQ(a.usuario, u"korva.teste"_s);
    EXPECT_EQ(a.codatm, u"00099"_s);
    EXPECT_EQ(a.caminho, QString::fromLatin1(FakeAverbacaoService::kCaminho));
    const test::FakeHttpServer::Request req = servico.requests().last();
    EXPECT_TRUE(req.body.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")) << req.body.left(60).constData();
    EXPECT_TRUE(req.headers.value(u"content-type"_s).contains(u"ISO-8859-1"_s));
    EXPECT_EQ(req.headers.value(u"soapaction"_s), u"\"urn:ATMWebSvr#averbaCTe20\""_s);
    // In Latin-1 Ã is the single byte C3 and É is C9. The next check looks for C3 83, the UTF-8
    // form of Ã, which would show that the body was encoded wrongly.
    EXPECT_TRUE(req.body.contains("S\xc3O JOS\xc9"));
    EXPECT_FALSE(req.body.contains("\xc3\x83"));
    // The references are decimal code points: 8212 is U+2014, the em dash, and 8364 is U+20AC, the
    // euro.
    EXPECT_TRUE(req.body.contains("&#8212;"));
    EXPECT_TRUE(req.body.contains("&#8364;"));
}

TEST_F(CTeAverbacaoSeguradoraTest, ACancelledCTeSendsItsCancellationXml)
{
    // Situation C on the CT-e with an endorsement still at A is what turns the click into a
    // cancellation.
    segurado(1, u"C"_s, {}, u"4"_s, u"1"_s, u"'A'"_s);
    const auto log = averba({9001});
    ASSERT_EQ(servico.averbacoes().size(), 1);
    EXPECT_EQ(servico.averbacoes().first().xmlCTe, xmlCancelamento(test::chaveCTe(1)));
    EXPECT_TRUE(temLinha(log, u"CTe 1 Cancelamento Averbação com Sucesso! Protocolo Averbação: "_s +
                                  FakeAverbacaoService::protocolo(test::chaveCTe(1)),
                         kVerde));
    EXPECT_EQ(seguro(1, u"situacao_averbacao"_s), u"C"_s);
    EXPECT_FALSE(seguro(1, u"xml_retorno_cancelamento"_s).isEmpty());
}

TEST_F(CTeAverbacaoSeguradoraTest, WithoutTheSettingNothingIsSent)
{
    // Overrides the address set in SetUp. The insurer still uses the web service, so the run must
    // end in a red line that names the setting, with the row left as it was.
    configura({});
    segurado(1, u"A"_s);
    const auto log = averba({9001});
    EXPECT_EQ(servico.requestCount(), 0);
    EXPECT_TRUE(temLinha(log, u"averbacao/endereco"_s, kVermelho)) << log.last().texto.toStdString();
    EXPECT_TRUE(seguro(1, u"situacao_averbacao"_s).isEmpty());
}

// The WSDL flag: the service's WSDL is fetched at the endpoint and the call
// goes to the address it names for ATMWebSvr/ATMWebSvrPort.
TEST_F(CTeAverbacaoSeguradoraTest, TheWsdlFlagBindsToTheServedAddress)
{
    net::HttpClient http;
    // The client is passed by pointer and declared first, so it is destroyed after the service
    // object that uses it.
    const auto atm = ObtemServicoATM(true, servico.endereco(), &http);
    const QString resposta = atm->averbaCTe20(u"korva.teste"_s, kSenha, u"00099"_s, xmlCTe(test::chaveCTe(2)));
    EXPECT_EQ(LeRetornoAverbacao(resposta).tipoRetorno, TTipoRetorno::trAverbado);
    const QList<test::FakeHttpServer::Request> reqs = servico.requests();
    ASSERT_EQ(reqs.size(), 2);
    EXPECT_EQ(reqs[0].method, u"GET"_s);
    EXPECT_EQ(reqs[0].path, QString::fromLatin1(FakeAverbacaoService::kCaminho));
    EXPECT_TRUE(reqs[0].query.contains(u"wsdl/averbaCTeRequest"_s));
    // The WSDL came from kCaminho, but the call goes to kCaminhoWsdl, which shows that the address
    // was taken from the WSDL and not from the endpoint passed in.
    EXPECT_EQ(reqs[1].path, QString::fromLatin1(FakeAverbacaoService::kCaminhoWsdl));
}

// The password column is the owner's: a plain role cannot read it.
TEST_F(CTeAverbacaoSeguradoraTest, APlainRoleCannotReadTheInsurersPassword)
{
    EXPECT_THROW(scalar(u"SELECT senha_web_service FROM korva_fis.seguradora"_s), std::runtime_error);
    // korva.segredo answers only for an insurer of a CT-e of a company of the user's.
    EXPECT_THROW(scalar(u"SELECT korva.segredo('SENHA_WEB_SERVICE', 1)"_s), std::runtime_error);
    // The order matters: the same query throws before this CT-e exists and answers once it links
    // the company to insurer 1.
    segurado(1, u"A"_s);
    EXPECT_EQ(scalar(u"SELECT korva.segredo('SENHA_WEB_SERVICE', 1)"_s), kSenha);
}

} // namespace cte_averbacao_seguradora
} // namespace korva
