#include "integrations/tms/EnvelopesTms.h"
#include "integrations/tms/ServicosTms.h"
#include "net/soap/Codec.h"

#include "support/ConfiguracaoTeste.h"
#include "support/FakeWcf.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korva::tms {
namespace {

using net::soap::ClienteContrato;

struct Servico {
    const char* nome;
    InterfaceTms (*obtem)(bool, const QString&, std::shared_ptr<ClienteContrato>);
    QString interface;
    QString caminho;
    QString porta;
};

const std::vector<Servico> kServicos = {
    {"Cargas", GetICargas, u"ICargas"_s, u"/RUD.WebService/Cargas.svc"_s, u"BasicHttpBinding_ICargas"_s},
    {"NFe", GetINFe, u"INFe"_s, u"/RUD.WebService/NFe.svc"_s, u"BasicHttpBinding_INFe"_s},
    {"CTe", GetICTe, u"ICTe"_s, u"/RUD.WebService/CTe.svc"_s, u"BasicHttpBinding_ICTe"_s},
    {"MDFe", GetIMDFe, u"IMDFe"_s, u"/RUD.WebService/MDFe.svc"_s, u"BasicHttpBinding_IMDFe"_s},
};

// Each service: the default endpoint, its description, an address used
// unchanged, and a given client shared and never released.
TEST(ServicosTmsTest, AccessRoutinesBindTheirServiceToTheClient)
{
    test::ConfiguracaoTeste cfg("[tms]\nhost=tms.exemplo.com.br:8443\n");
    ASSERT_TRUE(cfg.valida());
    for (const Servico& s : kServicos) {
        SCOPED_TRACE(s.nome);
        const QString padrao = u"https://tms.exemplo.com.br:8443"_s + s.caminho;
        {
            const InterfaceTms i = s.obtem(false, {}, nullptr);
            EXPECT_EQ(i.cliente()->endereco, padrao);
            EXPECT_TRUE(i.cliente()->wsdl.isEmpty());
            EXPECT_EQ(i.interface().nome, s.interface);
            EXPECT_EQ(i.cliente()->versao, net::soap::VersaoSoap::Soap12);
            EXPECT_EQ(i.cliente()->tempoLimiteMs, 120000);
            EXPECT_EQ(i.cliente()->tempoConexaoMs, 10000);
        }
        {
            const InterfaceTms i = s.obtem(true, {}, nullptr);
            EXPECT_EQ(i.cliente()->wsdl, padrao + u"?wsdl"_s);
            EXPECT_EQ(i.cliente()->servico, QString::fromLatin1(s.nome));
            EXPECT_EQ(i.cliente()->porta, s.porta);
            EXPECT_TRUE(i.cliente()->endereco.isEmpty());
            // No description is fetched: a call in that mode is refused.
            EXPECT_THROW(i.cliente()->chama(i.interface(), net::soap::DescricaoOperacao{u"Op"_s, {}, nullptr}, {}),
                         std::runtime_error);
        }
        EXPECT_EQ(s.obtem(false, u"http://127.0.0.1:9/outro.svc"_s, nullptr).cliente()->endereco,
                  u"http://127.0.0.1:9/outro.svc"_s);
        auto dado = std::make_shared<ClienteContrato>();
        dado->versao = net::soap::VersaoSoap::Soap11;
        std::weak_ptr<ClienteContrato> vivo = dado;
        {
            const InterfaceTms i = s.obtem(false, u"http://127.0.0.1:9/x.svc"_s, dado);
            EXPECT_EQ(i.cliente().get(), dado.get());
            EXPECT_EQ(dado->versao, net::soap::VersaoSoap::Soap11);
        }
        EXPECT_EQ(dado.use_count(), 1);
        dado.reset();
        EXPECT_TRUE(vivo.expired());
    }
}

TEST(ServicosTmsTest, WithoutTheHostSettingNothingIsBoundOrSent)
{
    test::ConfiguracaoTeste cfg("[tms]\nversao_soap=1.1\ntempo_conexao_ms=2000\ntempo_limite_ms=7000\n");
    ASSERT_TRUE(cfg.valida());
    test::FakeWcf wcf(net::soap::VersaoSoap::Soap11, u"http://tempuri.org/ICTe/"_s, {u"Op"_s});
    wcf.route("POST", u"/x"_s, {{200, {}, "", "text/xml"}});
    wcf.start();
    for (const Servico& s : kServicos) {
        SCOPED_TRACE(s.nome);
        auto dado = std::make_shared<ClienteContrato>();
        dado->endereco = wcf.baseUrl() + u"/x"_s;
        try {
            s.obtem(false, {}, dado);
            ADD_FAILURE() << "bound without a host";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"tms/host"_s)) << e.what();
        }
        // The given client is untouched and still the caller's alone.
        EXPECT_EQ(dado->endereco, wcf.baseUrl() + u"/x"_s);
        EXPECT_EQ(dado.use_count(), 1);
        const InterfaceTms novo = s.obtem(false, u"http://127.0.0.1:9/a"_s, nullptr);
        EXPECT_EQ(novo.cliente()->versao, net::soap::VersaoSoap::Soap11);
        EXPECT_EQ(novo.cliente()->tempoConexaoMs, 2000);
        EXPECT_EQ(novo.cliente()->tempoLimiteMs, 7000);
    }
    EXPECT_EQ(wcf.requestCount(), 0);
    test::ConfiguracaoTeste ruim("[tms]\nversao_soap=2\n");
    try {
        GetICTe(false, u"http://127.0.0.1:9/a"_s);
        ADD_FAILURE() << "bad version taken";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"tms/versao_soap"_s)) << e.what();
    }
}

// The two shapes, instantiated under the table's names: Objeto nillable but
// for a boolean, int or enumeration payload; a page read with fewer items than
// its total.
TEST(ServicosTmsTest, ReplyEnvelopesAndPagesAreShapesOfTheirPayload)
{
    using namespace net::soap;
    static const DescricaoEnumeracao situacao{u"SituacaoCTe"_s, nsContrato(u"Dominio.Enumeradores"_s), {u"Todos"_s}};
    static const DescricaoContrato cte{u"CTe"_s, nsContrato(u"Dominio.ObjetosDeValor.WebService.CTe"_s),
                                       {membro(u"Chave"_s, Especie::Texto)}};
    static const DescricaoLista ctes{u"ArrayOfCTe"_s, u"CTe"_s, cte.ns, Especie::Contrato, &cte, nullptr};
    static const DescricaoContrato pagina = Paginacao(u"PaginacaoOfCTe"_s, ctes);
    static const DescricaoContrato retornoPagina = Retorno(u"RetornoOfPaginacaoOfCTe"_s, membro({}, pagina));
    const struct {
        DescricaoContrato d;
        bool nillable;
    } formas[] = {
        {Retorno(u"RetornoOfboolean"_s, membro({}, Especie::Booleano)), false},
        {Retorno(u"RetornoOfint"_s, membro({}, Especie::Int)), false},
        {Retorno(u"RetornoOfSituacaoCTe"_s, membro({}, situacao)), false},
        {Retorno(u"RetornoOfstring"_s, membro({}, Especie::Texto)), true},
        {Retorno(u"RetornoOflong"_s, membro({}, Especie::Long)), true},
        {retornoPagina, true},
    };
    for (const auto& f : formas) {
        SCOPED_TRACE(f.d.nome.toStdString());
        EXPECT_EQ(f.d.ns, u"http://schemas.datacontract.org/2004/07/RUD.WebService"_s);
        QStringList nomes;
        for (const DescricaoMembro& m : f.d.membros)
            nomes << m.nome;
        EXPECT_EQ(nomes, (QStringList{u"CodigoMensagem"_s, u"DataRetorno"_s, u"Mensagem"_s, u"Objeto"_s, u"Status"_s}));
        EXPECT_EQ(f.d.membros[3].nillable, f.nillable);
    }
    const DescricaoOperacao op{u"BuscarCTes"_s, {}, &retornoPagina};
    const QByteArray xml =
        "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body><BuscarCTesResponse xmlns=\"http://tempuri.org/\">"
        "<BuscarCTesResult xmlns:a=\"http://schemas.datacontract.org/2004/07/RUD.WebService\"><a:Objeto><a:Itens>"
        "<CTe xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe\"><Chave>1</Chave></CTe>"
        "</a:Itens><a:NumeroTotalDeRegistro>40</a:NumeroTotalDeRegistro></a:Objeto><a:Status>true</a:Status>"
        "</BuscarCTesResult></BuscarCTesResponse></s:Body></s:Envelope>";
    const std::unique_ptr<Objeto> r = leResultado(xml, op);
    ASSERT_TRUE(r);
    const Objeto* p = r->valor(u"Objeto"_s).objeto();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->valor(u"Itens"_s).lista()->size(), 1u);
    EXPECT_EQ(std::get<qint32>(p->valor(u"NumeroTotalDeRegistro"_s).c), 40);
    EXPECT_FALSE(r->atribuido(u"CodigoMensagem"_s));
}

} // namespace
} // namespace korva::tms
