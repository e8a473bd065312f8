/*
 * Exercises the SOAP contract layer without a real service, from descriptors to the wire and back.
 * Constant descriptors say what a contract, list, enumeration and operation hold; envelope()
 * writes arguments by them, and leResultado() reads a reply by the same ones into Objeto trees.
 * The first tests work on bytes alone, with ecoada() turning a request into its own reply. The
 * last two send through ClienteContrato to a local FakeWcf and check headers, hooks and how
 * faults, HTTP errors and bad replies come out.
 */
#include "net/HttpClient.h"
#include "net/Soap.h"
#include "net/soap/ClienteContrato.h"
#include "net/soap/Codec.h"

#include "support/FakeWcf.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace korva::net::soap {
namespace {

// A small hand-made descriptor set: a nested contract in another namespace,
// lists of contracts, strings and enumeration values, every kind.
const QString kCarga = nsContrato(u"Dominio.ObjetosDeValor.WebService.Carga"_s);
const QString kPedido = nsContrato(u"Dominio.ObjetosDeValor.Embarcador.Pedido"_s);
const QString kEmbCarga = nsContrato(u"Dominio.ObjetosDeValor.Embarcador.Carga"_s);
const QString kEnum = nsContrato(u"Dominio.Enumeradores"_s);
const QString kRud = nsContrato(u"RUD.WebService"_s);

const DescricaoEnumeracao kSituacao{u"SituacaoCTe"_s, kEnum, {u"Todos"_s, u"Autorizado"_s, u"Cancelado"_s}};
const DescricaoEnumeracao kDia{u"DiaSemana"_s, kEnum, {u"Segunda"_s, u"Terça"_s}};
const DescricaoContrato kProduto{u"Produto"_s, kPedido, {membro(u"Codigo"_s, Especie::Texto), membro(u"Quantidade"_s, Especie::Decimal)}};
const DescricaoContrato kMotorista{u"Motorista"_s, kEmbCarga, {membro(u"CPF"_s, Especie::Texto), membro(u"Nome"_s, Especie::Texto)}};
const DescricaoContrato kEmpresa{u"Empresa"_s, kEmbCarga, {membro(u"CNPJ"_s, Especie::Texto)}};
// The arguments after the list's name are the item's element name, its namespace and its kind,
// then a pointer to the item's contract or enumeration, with null for the one that does not apply
// and both null for strings. The list holds bare pointers, so what they point to has to live as
// long as it does; here they are constants of the same scope.
const DescricaoLista kProdutos{u"ArrayOfProduto"_s, u"Produto"_s, kPedido, Especie::Contrato, &kProduto, nullptr};
const DescricaoLista kMotoristas{u"ArrayOfMotorista"_s, u"Motorista"_s, kEmbCarga, Especie::Contrato, &kMotorista, nullptr};
const DescricaoLista kTags{u"ArrayOfstring"_s, u"string"_s, nsArrays(), Especie::Texto, nullptr, nullptr};
const DescricaoLista kDias{u"ArrayOfDiaSemana"_s, u"DiaSemana"_s, kEnum, Especie::Enumeracao, nullptr, &kDia};
// Members stand in alphabetical order, the order WCF's data contract serializer uses for members
// without an explicit one, and the writer follows this list. sempreEscrito marks Numero as written
// even when nobody assigned it, so a new contract is not empty on the wire.
const DescricaoContrato kCargaIntegracao{u"CargaIntegracao"_s, kCarga,
    {membro(u"Anexo"_s, Especie::Fluxo), membro(u"Ativo"_s, Especie::Booleano), membro(u"Data"_s, Especie::DataHora),
     membro(u"Dias"_s, kDias), membro(u"Motoristas"_s, kMotoristas), sempreEscrito(membro(u"Numero"_s, Especie::Int)),
     membro(u"Observacao"_s, Especie::Texto), membro(u"Peso"_s, Especie::Double), membro(u"Produtos"_s, kProdutos),
     membro(u"Protocolo"_s, Especie::Long), membro(u"Situacao"_s, kSituacao), membro(u"Tags"_s, kTags),
     membro(u"Transportador"_s, kEmpresa), membro(u"Valor"_s, Especie::Decimal)}};

const DescricaoContrato kCTe{u"CTe"_s, kCarga, {membro(u"Chave"_s, Especie::Texto), membro(u"Situacao"_s, kSituacao)}};
const DescricaoLista kCTes{u"ArrayOfCTe"_s, u"CTe"_s, kCarga, Especie::Contrato, &kCTe, nullptr};
// A page nests three deep: the return holds Objeto, that holds Itens, and those hold CTe. The
// outer two are in kRud and the items in kCarga, so the replies below declare a prefix for both.
const DescricaoContrato kPaginacao{u"PaginacaoOfCTe"_s, kRud, {membro(u"Itens"_s, kCTes), membro(u"NumeroTotalDeRegistro"_s, Especie::Int)}};
const DescricaoContrato kRetorno{u"RetornoOfPaginacaoOfCTe"_s, kRud,
    {membro(u"CodigoMensagem"_s, Especie::Int), membro(u"DataRetorno"_s, Especie::Texto), membro(u"Mensagem"_s, Especie::Texto),
     membro(u"Objeto"_s, kPaginacao), membro(u"Status"_s, Especie::Booleano)}};

// Arguments are matched to these parameters by position, so a vector for this operation holds four
// values in this order: Int, Situacao, Int, Int.
const DescricaoOperacao kBuscar{u"BuscarCTesPorCarga"_s,
    {membro(u"protocoloCarga"_s, Especie::Int), membro(u"situacao"_s, kSituacao), membro(u"inicio"_s, Especie::Int),
     membro(u"limite"_s, Especie::Int)},
    &kRetorno};
const DescricaoOperacao kEco{u"Eco"_s, {membro(u"carga"_s, kCargaIntegracao)}, &kCargaIntegracao};

const DescricaoInterface kICTe{u"ICTe"_s};

std::vector<Valor> umArgumento(Valor v)
{
    // Built by push_back since an initializer list would copy its elements, and a Valor may own a
    // whole object tree.
    std::vector<Valor> a;
    a.push_back(std::move(v));
    return a;
}

// The echo's request turned into its reply: the parameter's element becomes
// the result element, so what was written is read back.
QByteArray ecoada(QByteArray pedido)
{
    // The search text stops after "<carga", leaving attributes and the closing bracket as they
    // were written. The last replacement covers a parameter written as one self-closing element,
    // where there is no </carga> for the second to find.
    pedido.replace("<Eco xmlns=\"http://tempuri.org/\"><carga", "<EcoResponse xmlns=\"http://tempuri.org/\"><EcoResult");
    pedido.replace("</carga></Eco>", "</EcoResult></EcoResponse>");
    pedido.replace("/></Eco>", "/></EcoResponse>");
    return pedido;
}

QByteArray envelopeResposta(const QByteArray& corpo, VersaoSoap v = VersaoSoap::Soap12)
{
    return "<s:Envelope xmlns:s=\"" + nsEnvelope(v).toUtf8() + "\"><s:Body>" + corpo + "</s:Body></s:Envelope>";
}

std::unique_ptr<Objeto> produto(const QString& codigo, double qtd)
{
    auto p = std::make_unique<Objeto>(kProduto);
    p->atribui(u"Codigo"_s, Valor::texto(codigo));
    p->atribui(u"Quantidade"_s, Valor::decimal(qtd));
    return p;
}

std::unique_ptr<Objeto> motorista(const QString& cpf)
{
    auto m = std::make_unique<Objeto>(kMotorista);
    m->atribui(u"CPF"_s, Valor::texto(cpf));
    return m;
}

TEST(SoapContratoTest, TheSearchRequestIsTheGoldenDocumentLiteralBody)
{
    std::vector<Valor> a;
    a.push_back(Valor::inteiro(123));
    a.push_back(Valor::enumerado(u"Todos"_s));
    a.push_back(Valor::inteiro(0));
    a.push_back(Valor::inteiro(5));
    // Compared byte by byte: a changed declaration, attribute order or blank would fail even if
    // the XML meant the same.
    const QByteArray golden =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<s:Body><BuscarCTesPorCarga xmlns=\"http://tempuri.org/\"><protocoloCarga>123</protocoloCarga>"
        "<situacao>Todos</situacao><inicio>0</inicio><limite>5</limite></BuscarCTesPorCarga></s:Body></s:Envelope>";
    EXPECT_EQ(envelope(VersaoSoap::Soap12, kBuscar, a), golden);
    EXPECT_EQ(acao(kICTe, kBuscar), u"http://tempuri.org/ICTe/BuscarCTesPorCarga"_s);
    // An interface may bring its own action pattern. Here %operationName% becomes
    // BuscarCTesPorCarga, and neither the interface name nor the service namespace enters the
    // result.
    EXPECT_EQ(acao(DescricaoInterface{u"IX"_s, nsServico(), u"urn:x#%operationName%"_s}, kBuscar), u"urn:x#BuscarCTesPorCarga"_s);
    // 1.1 differs only in the envelope's namespace.
    QByteArray golden11 = golden;
    golden11.replace("http://www.w3.org/2003/05/soap-envelope", "http://schemas.xmlsoap.org/soap/envelope/");
    EXPECT_EQ(envelope(VersaoSoap::Soap11, kBuscar, a), golden11);
    // A header child from the caller goes out as given.
    EXPECT_TRUE(envelope(VersaoSoap::Soap12, kBuscar, a, {"<Token xmlns=\"urn:t\">x</Token>"})
                    .contains("<s:Header><Token xmlns=\"urn:t\">x</Token></s:Header><s:Body>"));
    EXPECT_THROW(envelope(VersaoSoap::Soap12, kBuscar, a, {"<Token"}), std::invalid_argument);
    // One argument for four parameters: a wrong count is an error of the caller, not a shorter
    // request.
    EXPECT_THROW(envelope(VersaoSoap::Soap12, kBuscar, umArgumento(Valor::inteiro(1))), std::invalid_argument);
}

// Each case builds a contract, writes it, checks the wire, and reads it back:
// the tree read equals the tree written, marks included.
TEST(SoapContratoTest, ContractsWrittenAndReadBackAreTheSameTree)
{
    // monta runs twice per case, once for the object sent and once for the expected one, so it
    // must build the same tree each time. contem has to appear in the request; naoContem must not,
    // and an empty one skips that check.
    struct Caso {
        const char* nome;
        std::function<void(Objeto&)> monta;
        QByteArray contem;
        QByteArray naoContem;
    };
    // The parameter element is in the service namespace while its members are in kCarga, so a
    // member of it declares its own default namespace when written.
    const QByteArray nsc = "xmlns=\"" + kCarga.toUtf8() + "\"";
    const std::vector<Caso> casos = {
        {"a new contract writes only its non-optional members", [](Objeto&) {},
         "<carga><Numero " + nsc + ">0</Numero></carga>", "Observacao"},
        {"an assigned empty text goes out", [](Objeto& o) { o.atribui(u"Observacao"_s, Valor::texto({})); },
         "<Observacao " + nsc + "/>", "Observacao i:nil"},
        {"no object goes out nil", [](Objeto& o) { o.atribui(u"Transportador"_s, Valor::nada()); },
         "<Transportador " + nsc + " i:nil=\"true\"/>", ""},
        {"a member assigned twice keeps its mark and the second value",
         [](Objeto& o) {
             o.atribui(u"Protocolo"_s, Valor::longo(1));
             // This is 2^53 + 1, the first whole number a double cannot hold; a detour through
             // double would send 9007199254740992.
             o.atribui(u"Protocolo"_s, Valor::longo(9007199254740993LL));
         },
         ">9007199254740993</Protocolo>", ">1</Protocolo>"},
        {"list items lie in their item's namespace",
         [](Objeto& o) {
             Lista p;
             p.push_back(Valor::objeto(produto(u"P1"_s, 2.5)));
             p.push_back(Valor::objeto(produto(u"P2"_s, 0.1)));
             o.atribui(u"Produtos"_s, Valor::lista(std::move(p)));
             // Motoristas is assigned after Produtos but comes before it in the descriptor. The
             // expected text ends with </Produtos></carga>, so elements follow the descriptor, not
             // the order of assignment.
             Lista m;
             m.push_back(Valor::objeto(motorista(u"52998224725"_s)));
             o.atribui(u"Motoristas"_s, Valor::lista(std::move(m)));
         },
         "<Produtos " + nsc + "><Produto xmlns=\"" + kPedido.toUtf8() + "\"><Codigo>P1</Codigo><Quantidade>2.5</Quantidade>"
             "</Produto><Produto xmlns=\"" + kPedido.toUtf8() + "\"><Codigo>P2</Codigo><Quantidade>0.1</Quantidade></Produto>"
             "</Produtos></carga>",
         ""},
        {"a nested contract in another namespace, strings and enumeration values",
         [](Objeto& o) {
             auto e = std::make_unique<Objeto>(kEmpresa);
             e->atribui(u"CNPJ"_s, Valor::texto(u"11222333000181"_s));
             o.atribui(u"Transportador"_s, Valor::objeto(std::move(e)));
             Lista t;
             t.push_back(Valor::texto(u"ação"_s));
             t.push_back(Valor::texto(u"<b>&"_s));
             o.atribui(u"Tags"_s, Valor::lista(std::move(t)));
             Lista d;
             d.push_back(Valor::enumerado(u"Terça"_s));
             o.atribui(u"Dias"_s, Valor::lista(std::move(d)));
             o.atribui(u"Situacao"_s, Valor::enumerado(u"Cancelado"_s));
         },
         "<Transportador " + nsc + "><CNPJ xmlns=\"" + kEmbCarga.toUtf8() + "\">11222333000181</CNPJ></Transportador>",
         ""},
        {"every value kind",
         [](Objeto& o) {
             // The length is given because the first byte is zero, which would end a plain C
             // string before it held a single byte.
             o.atribui(u"Anexo"_s, Valor::fluxo(QByteArray("\x00\x01zz", 4)));
             o.atribui(u"Ativo"_s, Valor::booleano(true));
             o.atribui(u"Data"_s, Valor::dataHora(QDateTime(QDate(2026, 12, 28), QTime(10, 5, 7, 250), Qt::UTC)));
             // The smallest 32-bit integer, written as a difference because 2147483648 does not
             // fit an int before the minus applies.
             o.atribui(u"Numero"_s, Valor::inteiro(-2147483647 - 1));
             o.atribui(u"Peso"_s, Valor::real(1e20));
             o.atribui(u"Valor"_s, Valor::decimal(0.000001));
         },
         "<Valor " + nsc + ">0.000001</Valor>", "e+"},
        {"a stream without bytes goes out nil", [](Objeto& o) { o.atribui(u"Anexo"_s, Valor::fluxo({})); },
         "<Anexo " + nsc + " i:nil=\"true\"/>", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto o = std::make_unique<Objeto>(kCargaIntegracao);
        c.monta(*o);
        // The object is moved into the argument and gone after this, which is why the expected
        // tree is built anew below.
        const QByteArray xml = envelope(VersaoSoap::Soap12, kEco, umArgumento(Valor::objeto(std::move(o))));
        EXPECT_TRUE(xml.contains(c.contem)) << xml.constData();
        if (!c.naoContem.isEmpty()) {
            EXPECT_FALSE(xml.contains(c.naoContem)) << xml.constData();
        }
        std::unique_ptr<Objeto> lido = leResultado(ecoada(xml), kEco);
        ASSERT_TRUE(lido);
        auto esperado = std::make_unique<Objeto>(kCargaIntegracao);
        c.monta(*esperado);
        // A stream sent nil reads as no bytes held.
        if (esperado->atribuido(u"Anexo"_s) && std::get<Fluxo>(esperado->valor(u"Anexo"_s).c).bytes.isEmpty())
            esperado->atribui(u"Anexo"_s, Valor::nada());
        EXPECT_TRUE(*lido == *esperado);
    }
}

TEST(SoapContratoTest, AssigningRefusesAnotherKindAndReplacesTheHeldObject)
{
    Objeto o(kCargaIntegracao);
    EXPECT_THROW(o.atribui(u"Numero"_s, Valor::texto(u"1"_s)), std::invalid_argument);
    EXPECT_THROW(o.atribui(u"Inexistente"_s, Valor::inteiro(1)), std::invalid_argument);
    // The kind is right, an object, but its contract is Motorista where Empresa is declared. The
    // refusal must leave the member unmarked.
    EXPECT_THROW(o.atribui(u"Transportador"_s, Valor::objeto(motorista(u"1"_s))), std::invalid_argument);
    EXPECT_FALSE(o.atribuido(u"Transportador"_s));
    // True although the assignment above was refused: a sempreEscrito member counts as assigned
    // from the start.
    EXPECT_TRUE(o.atribuido(u"Numero"_s));
    EXPECT_EQ(std::get<Enumerado>(o.valor(u"Situacao"_s).c).nome, u"Todos"_s);
    o.atribui(u"Transportador"_s, Valor::objeto(std::make_unique<Objeto>(kEmpresa)));
    o.atribui(u"Transportador"_s, Valor::objeto(std::make_unique<Objeto>(kEmpresa)));
    ASSERT_TRUE(o.valor(u"Transportador"_s).objeto());
}

// The dateTime forms a WCF service writes: no offset, seven fraction digits
// with an offset, UTC; a date that does not exist is refused.
TEST(SoapContratoTest, DateTimesReadInTheirSchemaForms)
{
    const QDateTime utc(QDate(2026, 12, 28), QTime(13, 5, 7, 123), Qt::UTC);
    // An invalid date as the expected value means the text must be refused, as month 13 is. In the
    // second row 10:05:07 at -03:00 is 13:05:07 UTC, and the fraction .1234567 ends at 123 ms
    // since QDateTime holds no finer part. The third has no offset and is read as local time.
    const std::vector<std::pair<QByteArray, QDateTime>> casos = {
        {"2026-12-28T13:05:07.123Z", utc},
        {"2026-12-28T10:05:07.1234567-03:00", utc},
        {"2026-12-28T13:05:07", QDateTime(QDate(2026, 12, 28), QTime(13, 5, 7))},
        {"2026-13-01T00:00:00", {}},
    };
    for (const auto& [texto, esperado] : casos) {
        SCOPED_TRACE(texto.constData());
        const QByteArray xml = envelopeResposta("<EcoResponse xmlns=\"http://tempuri.org/\"><EcoResult><Data xmlns=\""
                                                + kCarga.toUtf8() + "\">" + texto + "</Data></EcoResult></EcoResponse>");
        if (!esperado.isValid()) {
            EXPECT_THROW(leResultado(xml, kEco), FormatError);
            continue;
        }
        const std::unique_ptr<Objeto> r = leResultado(xml, kEco);
        ASSERT_TRUE(r);
        EXPECT_EQ(std::get<QDateTime>(r->valor(u"Data"_s).c), esperado);
    }
}

extern const DescricaoContrato kNo;
// membro() gets kNo while kNo is still being initialized, so it may refer to it but must not read
// its contents.
const DescricaoContrato kNo{u"No"_s, kRud, {membro(u"Filho"_s, kNo)}};

// A contract that holds itself: nesting as deep as a service sends reads,
// deeper is refused, not recursed into; another service namespace is kept
// on both sides.
TEST(SoapContratoTest, NestingAndTheServiceNamespace)
{
    const DescricaoOperacao op{u"Arvore"_s, {membro(u"no"_s, kNo)}, &kNo};
    const QString ns = u"urn:servico/"_s;
    // One depth below the reader's limit and one above it; the exact limit is not pinned here.
    for (const int niveis : {60, 70}) {
        SCOPED_TRACE(niveis);
        auto raiz = std::make_unique<Objeto>(kNo);
        Objeto* fundo = raiz.get();
        for (int i = 0; i < niveis; ++i) {
            auto f = std::make_unique<Objeto>(kNo);
            // Taken before f is moved away. The tree owns the object from then on, but it stays at
            // the same address, so the next level can be attached to it.
            Objeto* proximo = f.get();
            fundo->atribui(u"Filho"_s, Valor::objeto(std::move(f)));
            fundo = proximo;
        }
        QByteArray xml = envelope(VersaoSoap::Soap11, op, umArgumento(Valor::objeto(std::move(raiz))), {}, ns);
        // Stops here if the start differs, as the replacements below would otherwise find nothing
        // and change nothing.
        ASSERT_TRUE(xml.contains("<Arvore xmlns=\"urn:servico/\"><no>")) << xml.left(400).constData();
        xml.replace("<Arvore xmlns=\"urn:servico/\"><no>", "<ArvoreResponse xmlns=\"urn:servico/\"><ArvoreResult>");
        xml.replace("</no></Arvore>", "</ArvoreResult></ArvoreResponse>");
        // Without ns the reader expects the default service namespace and refuses the reply at
        // both depths.
        EXPECT_THROW(leResultado(xml, op), FormatError);
        if (niveis < 64)
            EXPECT_TRUE(leResultado(xml, op, ns));
        else
            EXPECT_THROW(leResultado(xml, op, ns), FormatError);
    }
}

TEST(SoapContratoTest, DecimalsAreTheShortestTextWithoutExponent)
{
    // A decimal in XML Schema has no exponent, so 1e20 has to be written as a 1 and twenty zeros,
    // and 1e-7 as 0.0000001.
    const std::vector<std::pair<double, QString>> casos = {
        {0.1, u"0.1"_s}, {-2.5, u"-2.5"_s}, {1e20, u"100000000000000000000"_s}, {1e-7, u"0.0000001"_s},
        {0, u"0"_s}, {123456.789, u"123456.789"_s}};
    for (const auto& [d, t] : casos) {
        EXPECT_EQ(textoDecimal(d), t);
        // Short, yet exact: the text must lead back to the same double.
        EXPECT_EQ(t.toDouble(), d);
    }
    EXPECT_THROW(textoDecimal(std::nan("")), std::invalid_argument);
}

TEST(SoapContratoTest, RepliesReadAsTheirCasesSay)
{
    const QByteArray resp = "<BuscarCTesPorCargaResponse xmlns=\"http://tempuri.org/\">";
    const QByteArray fim = "</BuscarCTesPorCargaResponse>";
    const QByteArray rud = "xmlns:a=\"" + kRud.toUtf8() + "\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"";
    const QByteArray c = "xmlns:c=\"" + kCarga.toUtf8() + "\"";
    // A row with confere expects a result and hands it over; a null confere expects an exception,
    // whose text must equal erro.
    struct Caso {
        const char* nome;
        QByteArray xml;
        std::function<void(const std::unique_ptr<Objeto>&)> confere;
        QString erro; // the fault's or the format error's text
    };
    // Both a missing result element and a nil one come back as a null pointer, not as an empty
    // object.
    const auto nenhum = [](const std::unique_ptr<Objeto>& r) { EXPECT_FALSE(r); };
    // The message names the operation and nothing of the reply, and is the same for broken XML, a
    // missing body and a bad value.
    const QString invalida = u"Resposta inválida do serviço: BuscarCTesPorCarga"_s;
    const std::vector<Caso> casos = {
        {"no result element", envelopeResposta(resp + fim), nenhum, {}},
        {"a nil result", envelopeResposta(resp + "<BuscarCTesPorCargaResult " + rud + " i:nil=\"true\"/>" + fim), nenhum, {}},
        {"an empty Objeto",
         envelopeResposta(resp + "<BuscarCTesPorCargaResult " + rud + "><a:Objeto/></BuscarCTesPorCargaResult>" + fim),
         [](const std::unique_ptr<Objeto>& r) {
             ASSERT_TRUE(r);
             // An element that came empty is marked as assigned, while members that did not come
             // are not, so a caller can tell the two apart.
             EXPECT_TRUE(r->atribuido(u"Objeto"_s));
             EXPECT_FALSE(r->atribuido(u"Status"_s));
             const Objeto* p = r->valor(u"Objeto"_s).objeto();
             ASSERT_TRUE(p);
             EXPECT_FALSE(p->atribuido(u"Itens"_s));
             EXPECT_FALSE(p->atribuido(u"NumeroTotalDeRegistro"_s));
         },
         {}},
        {"a full page, an unknown element skipped, an unknown name kept raw",
         envelopeResposta(resp + "<BuscarCTesPorCargaResult " + rud + " " + c
                          + "><a:CodigoMensagem>200</a:CodigoMensagem><a:Novidade>x</a:Novidade><a:Objeto><a:Itens>"
                            "<c:CTe><c:Chave>35</c:Chave><c:Situacao>Inutilizado</c:Situacao></c:CTe><c:CTe/></a:Itens>"
                            "<a:NumeroTotalDeRegistro>7</a:NumeroTotalDeRegistro></a:Objeto><a:Status>true</a:Status>"
                            "</BuscarCTesPorCargaResult>"
                          + fim),
         [](const std::unique_ptr<Objeto>& r) {
             ASSERT_TRUE(r);
             EXPECT_EQ(std::get<qint32>(r->valor(u"CodigoMensagem"_s).c), 200);
             EXPECT_TRUE(std::get<bool>(r->valor(u"Status"_s).c));
             EXPECT_FALSE(r->atribuido(u"Mensagem"_s));
             const Objeto* p = r->valor(u"Objeto"_s).objeto();
             ASSERT_TRUE(p);
             EXPECT_EQ(std::get<qint32>(p->valor(u"NumeroTotalDeRegistro"_s).c), 7);
             const Lista& itens = *p->valor(u"Itens"_s).lista();
             // The empty <c:CTe/> counts as an item too, with its Chave unassigned.
             ASSERT_EQ(itens.size(), 2u);
             const Enumerado& s = std::get<Enumerado>(itens[0].objeto()->valor(u"Situacao"_s).c);
             EXPECT_EQ(s.nome, u"Inutilizado"_s);
             // Inutilizado is not in kSituacao: the name is kept as sent, and -1 says it has no
             // index. A service can thus send a value this side does not know without the reply
             // being refused.
             EXPECT_EQ(s.indice(kSituacao), -1);
             EXPECT_FALSE(itens[1].objeto()->atribuido(u"Chave"_s));
         },
         {}},
        {"a 1.1 fault",
         envelopeResposta("<s:Fault><faultcode>s:Client</faultcode><faultstring>Carga não encontrada</faultstring></s:Fault>",
                          VersaoSoap::Soap11),
         nullptr, u"Carga não encontrada"_s},
        {"a 1.2 fault",
         envelopeResposta("<s:Fault><s:Code><s:Value>s:Receiver</s:Value></s:Code><s:Reason><s:Text xml:lang=\"pt-BR\">"
                          "Token inválido</s:Text></s:Reason></s:Fault>"),
         nullptr, u"Token inválido"_s},
        {"text that is not XML", "<html>erro", nullptr, invalida},
        {"no body", "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"/>", nullptr, invalida},
        {"another operation's reply", envelopeResposta("<OutraResponse xmlns=\"http://tempuri.org/\"/>"), nullptr, invalida},
        {"a value of the wrong form",
         envelopeResposta(resp + "<BuscarCTesPorCargaResult " + rud + "><a:Status>talvez</a:Status></BuscarCTesPorCargaResult>" + fim),
         nullptr, invalida},
        {"a nil value of a member that is not nillable",
         envelopeResposta(resp + "<BuscarCTesPorCargaResult " + rud + "><a:Status i:nil=\"true\"/></BuscarCTesPorCargaResult>" + fim),
         nullptr, invalida},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        if (k.confere) {
            k.confere(leResultado(k.xml, kBuscar));
            continue;
        }
        // Either exception is accepted for a row; the text decides, the service's own words for a
        // fault and invalida for the rest.
        try {
            leResultado(k.xml, kBuscar);
            ADD_FAILURE() << "no error";
        } catch (const Fault& f) {
            EXPECT_EQ(f.text(), k.erro);
        } catch (const FormatError& e) {
            EXPECT_EQ(e.text(), k.erro);
        }
    }
}

// The same values as in the golden request, built anew for each use: as the call's arguments and
// for the envelope the sent body is compared with.
std::vector<Valor> argumentosBusca()
{
    std::vector<Valor> a;
    a.push_back(Valor::inteiro(123));
    a.push_back(Valor::enumerado(u"Todos"_s));
    a.push_back(Valor::inteiro(0));
    a.push_back(Valor::inteiro(5));
    return a;
}

// The namespaces are spelled out rather than taken from kRud and kCarga, so this also checks what
// nsContrato() builds. Prefix b is declared on Itens, not at the root, and has to be resolved in
// its scope.
const QByteArray kPagina =
    "<BuscarCTesPorCargaResponse xmlns=\"http://tempuri.org/\"><BuscarCTesPorCargaResult "
    "xmlns:a=\"http://schemas.datacontract.org/2004/07/RUD.WebService\"><a:CodigoMensagem>200</a:CodigoMensagem>"
    "<a:Objeto><a:Itens xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\">"
    "<b:CTe><b:Chave>35261211222333000181570010000000011000000015</b:Chave></b:CTe></a:Itens>"
    "<a:NumeroTotalDeRegistro>1</a:NumeroTotalDeRegistro></a:Objeto><a:Status>true</a:Status>"
    "</BuscarCTesPorCargaResult></BuscarCTesPorCargaResponse>";

// Both versions against an endpoint that refuses another content type or
// action: the request passes, the hooks see it and the raw reply.
TEST(SoapContratoTest, TheClientCarriesTheActionAsEachVersionDoes)
{
    for (VersaoSoap v : {VersaoSoap::Soap12, VersaoSoap::Soap11}) {
        SCOPED_TRACE(v == VersaoSoap::Soap12 ? "1.2" : "1.1");
        test::FakeWcf wcf(v, u"http://tempuri.org/ICTe/"_s, {u"BuscarCTesPorCarga"_s});
        wcf.route("POST", u"/RUD.WebService/CTe.svc"_s, {{200, {}, envelopeResposta(kPagina, v), wcf.tipoResposta()}});
        wcf.start();
        ClienteContrato c;
        c.versao = v;
        c.endereco = wcf.baseUrl() + u"/RUD.WebService/CTe.svc"_s;
        QByteArray enviado, recebido;
        c.antesDeEnviar = [&](const HttpRequest& r) { enviado = r.body; };
        c.depoisDeReceber = [&](const HttpResponse& r) { recebido = r.body; };
        std::unique_ptr<Objeto> r = c.chama(kICTe, kBuscar, argumentosBusca());
        ASSERT_TRUE(r);
        EXPECT_EQ(std::get<qint32>(r->valor(u"Objeto"_s).objeto()->valor(u"NumeroTotalDeRegistro"_s).c), 1);
        // Compared before the further calls below, which use the same client and hooks and could
        // overwrite both arrays; the request count is also still one here.
        EXPECT_EQ(enviado, envelope(v, kBuscar, argumentosBusca()));
        EXPECT_EQ(recebido, envelopeResposta(kPagina, v));
        ASSERT_EQ(wcf.requestCount(), 1);
        // SOAP 1.2 carries the action as a parameter of the content type, 1.1 as a quoted
        // SOAPAction header; the fake's header names are looked up in lower case.
        const QString tipo = wcf.requests().first().headers.value(u"content-type"_s);
        if (v == VersaoSoap::Soap12)
            EXPECT_EQ(tipo, u"application/soap+xml; charset=utf-8; action=\"http://tempuri.org/ICTe/BuscarCTesPorCarga\""_s);
        else
            EXPECT_EQ(wcf.requests().first().headers.value(u"soapaction"_s), u"\"http://tempuri.org/ICTe/BuscarCTesPorCarga\""_s);
        // Another interface's action is refused with the endpoint's fault.
        try {
            c.chama(DescricaoInterface{u"INFe"_s}, kBuscar, argumentosBusca());
            ADD_FAILURE() << "no fault";
        } catch (const Fault& f) {
            EXPECT_TRUE(f.text().contains(u"http://tempuri.org/INFe/BuscarCTesPorCarga"_s)) << f.text().toStdString();
        }
        // The other version's content type gets 415.
        c.versao = v == VersaoSoap::Soap12 ? VersaoSoap::Soap11 : VersaoSoap::Soap12;
        try {
            c.chama(kICTe, kBuscar, argumentosBusca());
            ADD_FAILURE() << "no error";
        } catch (const HttpError& e) {
            EXPECT_EQ(e.status(), 415);
        }
    }
}

TEST(SoapContratoTest, TransportFailuresEndAsTheirErrors)
{
    test::FakeWcf wcf(VersaoSoap::Soap12, u"http://tempuri.org/ICTe/"_s, {u"BuscarCTesPorCarga"_s});
    const QByteArray tipo = "application/soap+xml; charset=utf-8";
    // A 500 with a fault inside must be reported as the fault, not as HTTP 500, and the secret in
    // its text must come out masked through segredos.
    wcf.route("POST", u"/falha"_s, {{500, {}, wcf.fault(u"Token inválido segredo-xyz"_s), tipo}});
    wcf.route("POST", u"/erro"_s, {{500, {}, "<html>Internal Server Error</html>", "text/html"}});
    wcf.route("POST", u"/texto"_s, {{200, {}, "Service Unavailable", "text/plain"}});
    // The delay of 3000 ms is beyond the client's limit of 1000 ms. The bound of 2000 ms checked
    // below lies between them, so the test fails if the client waits for the reply.
    test::FakeHttpServer::Reply lenta{200, {}, envelopeResposta(kPagina), tipo};
    lenta.delay = std::chrono::milliseconds(3000);
    wcf.route("POST", u"/lenta"_s, {lenta});
    wcf.start();
    const std::vector<std::pair<QString, QString>> casos = {
        {wcf.baseUrl() + u"/falha"_s, u"fault: Token inválido ***"_s},
        {wcf.baseUrl() + u"/erro"_s, u"http: 500"_s},
        {wcf.baseUrl() + u"/texto"_s, u"formato: Resposta inválida do serviço: BuscarCTesPorCarga"_s},
        {wcf.baseUrl() + u"/lenta"_s, u"http: timeout"_s},
        {u"http://127.0.0.1:%1/x"_s.arg(test::FakeHttpServer::closedPort()), u"http: refused"_s},
    };
    for (const auto& [url, esperado] : casos) {
        SCOPED_TRACE(url.toStdString());
        ClienteContrato c;
        c.endereco = url;
        c.tempoLimiteMs = 1000;
        c.segredos = {u"segredo-xyz"_s};
        QString obtido;
        const auto inicio = std::chrono::steady_clock::now();
        try {
            c.chama(kICTe, kBuscar, argumentosBusca());
        } catch (const Fault& f) {
            obtido = u"fault: "_s + f.text();
        } catch (const HttpError& e) {
            // A status of 0 means that no HTTP reply came, so the kind is asked only then: a
            // timeout or a refused connection.
            obtido = e.status() ? u"http: %1"_s.arg(e.status())
                     : e.kind() == HttpError::Kind::Timeout ? u"http: timeout"_s
                     : e.kind() == HttpError::Kind::Refused ? u"http: refused"_s
                                                            : u"http: other"_s;
        } catch (const FormatError& e) {
            obtido = u"formato: "_s + e.text();
        }
        EXPECT_EQ(obtido, esperado);
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(2000));
    }
    ClienteContrato w;
    w.wsdl = wcf.baseUrl() + u"/RUD.WebService/CTe.svc?wsdl"_s;
    EXPECT_THROW(w.chama(kICTe, kBuscar, argumentosBusca()), std::runtime_error);
    // The requests to /falha, /erro, /texto and /lenta, one each: nothing is sent again after a
    // failure, the call to the closed port does not reach the fake, and the client given a wsdl
    // address alone adds none.
    EXPECT_EQ(wcf.requestCount(), 4);
}

} // namespace
} // namespace korva::net::soap
