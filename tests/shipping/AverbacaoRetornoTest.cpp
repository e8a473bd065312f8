/*
 * Checks three parts of the insurance endorsement client: reading an answer, choosing the service
 * address and obeying a WSDL. The answer cases pass raw text to LeRetornoAverbacao and compare the
 * result flattened by campos, so one string shows a lost, extra or misplaced value. The address
 * cases put an ini text in a ConfiguracaoTeste before asking for the endpoint. The WSDL case runs
 * a local FakeHttpServer that names another host and counts its requests. Refusals come as
 * std::runtime_error, and the tests check what their text says.
 */
#include "net/HttpClient.h"
#include "shipping/U_AverbacaoSeguro.h"
#include "shipping/U_AverbacaoSeguroATM.h"

#include "support/ConfiguracaoTeste.h"
#include "support/FakeHttpServer.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korva {
namespace averbacao_retorno {

QString campos(const TXMLAverbacao& r)
{
    // Twelve fields give eleven bars: four of the document, date, time and protocol, then five of
    // the error. An endorsed answer without error data therefore ends with five bars after its
    // protocol number.
    return QStringList{r.NumDoc,        r.SerieDoc,      r.FilialDoc, r.CNPJEmissor,     r.DataAverbacao,
                       r.HoraAverbacao, r.ProtocoloAverbacao, r.CodigoErro, r.ValorEnviado, r.ValorEsperado,
                       r.Limite,        r.DescCompletaErro}
        .join(u'|');
}

TEST(AverbacaoRetornoTest, AFreshAnswerIsEmptyAndEndorsed)
{
    // The default kind is the endorsed one, so the kind alone does not tell an untouched answer
    // from a filled one; the empty fields and XML do.
    const TXMLAverbacao r;
    EXPECT_EQ(campos(r), u"|||||||||||"_s);
    EXPECT_TRUE(r.XML.isEmpty());
    EXPECT_EQ(r.tipoRetorno, TTipoRetorno::trAverbado);
}

// Every field of the answer, by the kind the text names.
TEST(AverbacaoRetornoTest, TheAnswerFillsItsKindsFields)
{
    const QString doc = u"<NUMDOC>1234</NUMDOC><SERIEDOC>1</SERIEDOC><FILIALDOC>0001</FILIALDOC>"
                        "<CNPJEMISSOR>33444555000181</CNPJEMISSOR>"_s;
    const QString prot = u"<PROTOCOLO><DATA>17/12/2026</DATA><HORA>09:30:15</HORA>"
                         "<PROTOCOLONUMERO>06253344455500000123</PROTOCOLONUMERO></PROTOCOLO>"_s;
    const QString docCampos = u"1234|1|0001|33444555000181|"_s;
    struct Caso {
        const char* nome;
        QString xml;
        TTipoRetorno tipo;
        QString campos;
    };
    // The kind follows from the text and the fields from the element directly below the root. When
    // the two disagree, as with <AVERBADO> inside an XML comment, the reading is refused and the
    // row says "erro".
    const QList<Caso> casos = {
        {"endorsed", u"<RETORNO><AVERBADO>"_s + doc + prot + u"</AVERBADO></RETORNO>"_s, TTipoRetorno::trAverbado,
         docCampos + u"17/12/2026|09:30:15|06253344455500000123|||||"_s},
        {"lower-case kind still decided, elements upper", u"<retorno><TESTE>"_s + doc + prot + u"</TESTE></retorno>"_s,
         TTipoRetorno::trTeste, docCampos + u"17/12/2026|09:30:15|06253344455500000123|||||"_s},
        {"001 counts as endorsed with its protocol",
         u"<RETORNO><ERRO>"_s + doc + u"<ERRODETALHE><CODIGO>001</CODIGO><DESCCOMPLETA>Já averbado</DESCCOMPLETA>"_s +
             prot + u"</ERRODETALHE></ERRO></RETORNO>"_s,
         TTipoRetorno::trAverbado, docCampos + u"17/12/2026|09:30:15|06253344455500000123|001||||Já averbado"_s},
        {"another error: no protocol",
         u"<RETORNO><ERRO>"_s + doc +
             u"<ERRODETALHE><CODIGO>005</CODIGO><VALORENVIADO>2400,00</VALORENVIADO><VALORESPERADO>2000,00"
             "</VALORESPERADO><LIMITE>2000,00</LIMITE><DESCCOMPLETA>Acima do limite</DESCCOMPLETA>"_s +
             prot + u"</ERRODETALHE></ERRO></RETORNO>"_s,
         TTipoRetorno::trErroAverbacao, docCampos + u"|||005|2400,00|2000,00|2000,00|Acima do limite"_s},
        {"AVERBADO in the text but only ERRO below: the kind's element is missing",
         u"<RETORNO><!-- <AVERBADO> --><ERRO/></RETORNO>"_s, TTipoRetorno::trErroAverbacao, u"erro"_s},
        {"the kind's element deeper than below the root", u"<R><X><AVERBADO>"_s + doc + u"</AVERBADO></X></R>"_s,
         TTipoRetorno::trAverbado, u"erro"_s},
        {"none of the three", u"<RETORNO><AVISO>x</AVISO></RETORNO>"_s, TTipoRetorno::trErroAverbacao, u"erro"_s},
        {"not XML", u"Serviço em manutenção"_s, TTipoRetorno::trErroAverbacao, u"erro"_s},
        {"empty", QString(), TTipoRetorno::trErroAverbacao, u"erro"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            // A refusal leaves the try block before the three comparisons. If a row marked "erro"
            // were read without one, it would still fail, because the string from campos has
            // eleven bars and cannot equal "erro".
            const TXMLAverbacao r = LeRetornoAverbacao(c.xml);
            EXPECT_EQ(r.XML, c.xml);
            EXPECT_EQ(r.tipoRetorno, c.tipo);
            EXPECT_EQ(campos(r), c.campos);
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(c.campos, u"erro"_s) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(u"A resposta do serviço de averbação do seguro"_s));
        }
    }
}

TEST(AverbacaoRetornoTest, TheEndpointComesFromTheSettingWithTheDefaultPath)
{
    struct Caso {
        const char* nome;
        QByteArray ini;
        QString endereco; // empty: refused
    };
    const QList<Caso> casos = {
        {"host only: https and the default path", "[averbacao]\nendereco=webserver.averba.example\n",
         u"https://webserver.averba.example/index.soap"_s},
        {"scheme and port", "[averbacao]\nendereco=http://127.0.0.1:18092/\n", u"http://127.0.0.1:18092/index.soap"_s},
        {"a path of its own", "[averbacao]\nendereco=https://h.example/ws/atm.soap\n", u"https://h.example/ws/atm.soap"_s},
        {"no setting", "", {}},
        {"blank setting", "[averbacao]\nendereco=  \n", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        test::ConfiguracaoTeste config(c.ini);
        try {
            EXPECT_EQ(EnderecoServicoATM(), c.endereco);
        } catch (const std::runtime_error& e) {
            // A throw is right only for the rows without an address, and its text must name the
            // setting the user has to fill in.
            EXPECT_TRUE(c.endereco.isEmpty());
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"averbacao/endereco"_s)) << e.what();
        }
    }
}

// Only the address of ATMWebSvr/ATMWebSvrPort is taken, and only on the
// endpoint's own server: the password never follows a WSDL elsewhere.
TEST(AverbacaoRetornoTest, TheWsdlGivesOnlyItsPortsAddressOnTheSameServer)
{
    // The wanted port stands second and its address has blanks around it, so taking the first port
    // or skipping the trim would fail the comparison.
    const QByteArray wsdl = "<definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" "
                            "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\">"
                            "<service name=\"ATMWebSvr\"><port name=\"Outra\"><soap:address location=\"http://a/x\"/></port>"
                            "<port name=\"ATMWebSvrPort\"><soap:address location=\" http://a/certo \"/></port></service>"
                            "</definitions>";
    EXPECT_EQ(LeEnderecoWsdlATM(wsdl), u"http://a/certo"_s);
    EXPECT_TRUE(LeEnderecoWsdlATM("<definitions><service name=\"Outro\"/></definitions>").isEmpty());
    EXPECT_TRUE(LeEnderecoWsdlATM("nada").isEmpty());

    // The using-declaration makes record public here, so that the handler, which is outside the
    // class, can call it.
    struct Servidor : test::FakeHttpServer {
        using FakeHttpServer::record;
    } servidor;
    servidor.server().Get("/index.soap", [&](const httplib::Request& req, httplib::Response& res) {
        servidor.record(req);
        res.set_content("<definitions xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\"><service name=\"ATMWebSvr\">"
                        "<port name=\"ATMWebSvrPort\"><soap:address location=\"https://outro.example/index.soap\"/>"
                        "</port></service></definitions>",
                        "text/xml");
    });
    servidor.start();
    test::ConfiguracaoTeste config("[averbacao]\ntempo_limite_ms=2000\n");
    net::HttpClient http;
    try {
        ObtemServicoATM(true, servidor.baseUrl(), &http);
        ADD_FAILURE() << "a WSDL pointing at another server must be refused";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"outro.example"_s)) << e.what();
    }
    // The one request is the reading of the WSDL; after the refusal nothing more reaches this
    // server.
    EXPECT_EQ(servidor.requestCount(), 1);
}

TEST(AverbacaoRetornoTest, TheInterfaceHasTheSevenOperationsOfTheService)
{
    // Each entry is the operation's name and its parameter count, such as averbaCTe/4. The joined
    // text also fixes their order.
    QStringList nomes;
    for (const OperacaoATM& op : OperacoesATMWebSvrPortType())
        nomes << op.nome + u'/' + QString::number(op.parametros.size());
    EXPECT_EQ(nomes.join(u' '), u"averbaCTe/4 averbaCTe20/4 averbaNFe/4 averbaNFe20/4 averbaATM/49 listaErros/3 "
                                "AddBackMail/10"_s);
}

} // namespace averbacao_retorno
} // namespace korva
