/*
 * Describes the trip service's messages as member tables and calls its import and cancel
 * operations through a generic SOAP client. The factory sets up a client, its own or the caller's,
 * and wraps it in the service object, which builds one set of descriptors for its namespace. Both
 * operations pack their arguments by position and go through chama, which keeps the raw response
 * body while the client reads it. When the client finds no result, leRetornoRavex reads that body
 * again under a looser rule for the result element's name. Trips passed in must be built on the
 * service's own descriptors.
 */
#include "integrations/monitoramento/WSIntegracaoRavex.h"

#include "core/Configuracao.h"
#include "net/HttpClient.h"
#include "net/Soap.h"
#include "net/soap/ClienteContrato.h"
#include "net/soap/Codec.h"

#include <pugixml.hpp>

#include <cstring>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

using namespace net::soap;

// The kinds of the service's schema: "opt" texts and lists go out once set;
// numbers and booleans always, with their value; a date-time or decimal
// marked "nil" goes out nil while unset; an unmarked date-time once set.
DescricaoMembro texto(const QString& n) { return membro(n, Especie::Texto); }
DescricaoMembro numero(const QString& n) { return sempreEscrito(comNil(membro(n, Especie::Int), false)); }
DescricaoMembro logico(const QString& n) { return sempreEscrito(comNil(membro(n, Especie::Booleano), false)); }
DescricaoMembro data(const QString& n) { return comNil(membro(n, Especie::DataHora), false); }
DescricaoMembro dataNil(const QString& n) { return sempreEscrito(comNil(membro(n, Especie::DataHora), true)); }
DescricaoMembro decimal(const QString& n) { return sempreEscrito(comNil(membro(n, Especie::Decimal), false)); }
DescricaoMembro decimalNil(const QString& n) { return sempreEscrito(comNil(membro(n, Especie::Decimal), true)); }

// Shorthand for a run of plain text members, kept in the order given.
std::vector<DescricaoMembro> textos(std::initializer_list<const char16_t*> nomes)
{
    std::vector<DescricaoMembro> v;
    for (const char16_t* n : nomes)
        v.push_back(texto(QString::fromUtf16(n)));
    return v;
}

// Joins single members and lists of them into one flat list. The comma fold runs left to right, so
// the order written is the order kept, and a member's place in it is the index that
// Objeto::atribui takes.
template <typename... T>
std::vector<DescricaoMembro> membros(T&&... partes)
{
    std::vector<DescricaoMembro> v;
    (
        [&](auto&& p) {
            // The test is made at compile time because a single member has no begin() and a list
            // cannot be pushed as one element.
            if constexpr (std::is_same_v<std::decay_t<decltype(p)>, DescricaoMembro>)
                v.push_back(p);
            else
                v.insert(v.end(), p.begin(), p.end());
        }(partes),
        ...);
    return v;
}

} // namespace

// The contracts are built from the inside out, since each list points to its element's contract
// and each outer contract refers to the list: Item, NotaFiscal, Entrega, Viagem. Those pointers
// lead to members of this same object, so a copy or a move would leave them aimed at the old one;
// it has to stay at one address while any Objeto made from it lives. Both operations answer with
// the same contract, Retorno2, called "Retorno" in the XML.
DescritoresRavex::DescritoresRavex(const QString& n)
    : ns(n)
    , Item{u"Item"_s, ns,
           membros(numero(u"Sequencia"_s), textos({u"Codigo", u"Descricao", u"Unidade"}), decimal(u"Quantidade"_s),
                   decimal(u"ValorUnitario"_s), decimal(u"PesoUnitario"_s), decimal(u"PesoTotalBruto"_s),
                   decimal(u"PesoTotalLiquido"_s), decimal(u"PesoLiquidoUnitario"_s), decimal(u"CubagemUnitaria"_s),
                   texto(u"Lote"_s), dataNil(u"ValidoAte"_s), dataNil(u"FabricadoEm"_s), numero(u"DiasValidade"_s))}
    , ArrayOfItem{u"ArrayOfItem"_s, u"Item"_s, ns, Especie::Contrato, &Item, nullptr}
    , NotaFiscal{u"NotaFiscal"_s, ns,
                 membros(numero(u"Sequencia"_s), texto(u"Numero"_s), numero(u"Serie"_s), texto(u"TipoOperacao"_s),
                         texto(u"Referencia"_s), data(u"EstimativaInicio"_s), data(u"EstimativaFim"_s),
                         decimalNil(u"Peso"_s), decimalNil(u"PesoLiquido"_s), decimalNil(u"Cubagem"_s),
                         decimalNil(u"Valor"_s),
                         textos({u"Observacoes", u"CodigoVendedor", u"CodigoPromotor", u"CodigoSupervisor",
                                 u"CodigoGerente", u"IdVendedor", u"NomeVendedor", u"FoneVendedor", u"EmailVendedor",
                                 u"NomeSupervisor", u"FoneSupervisor", u"EmailSupervisor", u"IdPromotor",
                                 u"NomePromotor", u"FonePromotor", u"EmailPromotor", u"IdGerente", u"NomeGerente",
                                 u"FoneGerente", u"EmailGerente"}),
                         membro(u"Itens"_s, ArrayOfItem), numero(u"DivisaoEmpresarial"_s), texto(u"NumeroOrdem"_s),
                         numero(u"QtdCaixas"_s), logico(u"OrdemEspecial"_s), numero(u"NumeroPedido"_s))}
    , ArrayOfNotaFiscal{u"ArrayOfNotaFiscal"_s, u"NotaFiscal"_s, ns, Especie::Contrato, &NotaFiscal, nullptr}
    , Entrega{u"Entrega"_s, ns,
              membros(numero(u"Sequencia"_s), texto(u"Codigo"_s), texto(u"Referencia"_s), decimalNil(u"Latitude"_s),
                      decimalNil(u"Longitude"_s), data(u"EstimativaInicio"_s), data(u"EstimativaFim"_s),
                      decimalNil(u"Peso"_s), decimalNil(u"Cubagem"_s), decimalNil(u"Valor"_s),
                      textos({u"Endereco", u"Bairro", u"Cidade", u"TipoCliente"}),
                      membro(u"NotasFiscais"_s, ArrayOfNotaFiscal), numero(u"QtdCaixas"_s), numero(u"TempoEntrega"_s),
                      textos({u"IniRecebManha", u"FimRecebManha", u"IniRecebTarde", u"FimRecebTarde"}))}
    , ArrayOfEntrega{u"ArrayOfEntrega"_s, u"Entrega"_s, ns, Especie::Contrato, &Entrega, nullptr}
    , Viagem{u"Viagem"_s, ns,
             membros(texto(u"Identificador"_s), data(u"EstimativaInicio"_s), data(u"EstimativaFim"_s),
                     numero(u"IdCliente"_s), numero(u"IdEmbarcador"_s), numero(u"IdUnidade"_s),
                     texto(u"CNPJUnidade"_s), numero(u"IdCooperativa"_s), numero(u"IdTransportadora"_s),
                     textos({u"CodigoOrigem", u"Origem", u"CodigoDestino", u"Destino"}),
                     numero(u"TemperaturaMinima"_s), numero(u"TemperaturaMaxima"_s),
                     textos({u"Produto", u"Observacoes", u"Motorista", u"Placa", u"FoneMotorista", u"Tipo"}),
                     decimalNil(u"Peso"_s), decimalNil(u"Valor"_s), decimalNil(u"Cubagem"_s),
                     numero(u"ViagemPrioritaria"_s), membro(u"Entregas"_s, ArrayOfEntrega),
                     texto(u"NumeroOrdemCarregamento"_s), numero(u"QtdCaixas"_s), logico(u"PossuiOrdemEspecial"_s),
                     dataNil(u"InicioCarregamento"_s), dataNil(u"FimCarregamento"_s), dataNil(u"InicioPreFrio"_s))}
    , Retorno2{u"Retorno"_s, ns, membros(numero(u"Id"_s), texto(u"Mensagem"_s), texto(u"Identificador"_s))}
    , SiviraFullWebServiceSoap{u"SiviraFullWebServiceSoap"_s, ns, ns + u"/%operationName%"_s}
    , ImportarViagem{u"ImportarViagem"_s, {texto(u"Login"_s), texto(u"Senha"_s), membro(u"Viagem"_s, Viagem)}, &Retorno2}
    , CancelarViagem{u"CancelarViagem"_s,
                     {texto(u"Login"_s), texto(u"Senha"_s), numero(u"IdViagem"_s), texto(u"Identificador"_s),
                      texto(u"Cnpj"_s), texto(u"Anomalia"_s)},
                     &Retorno2}
{}

// Presets integers to 0 and booleans to false, because the schema sends those members even when
// nobody filled them in. A new Viagem thus starts with IdCliente 0 and PossuiOrdemEspecial false,
// while Motorista, Peso and the Entregas list stay unset. Only this level is preset: nested
// objects need their own call.
std::unique_ptr<Objeto> novoObjetoRavex(const DescricaoContrato& d)
{
    auto o = std::make_unique<Objeto>(d);
    for (size_t i = 0; i < d.membros.size(); ++i) {
        if (d.membros[i].especie == Especie::Int)
            o->atribui(int(i), Valor::inteiro(0));
        else if (d.membros[i].especie == Especie::Booleano)
            o->atribui(int(i), Valor::booleano(false));
    }
    return o;
}

namespace {

// Drops the namespace prefix: "soap:Body" gives "Body", and "Body" stays as it is. The result
// points into the given string, so it lasts no longer than that.
const char* local(const char* nome)
{
    const char* dois = std::strrchr(nome, ':');
    return dois ? dois + 1 : nome;
}

// Matches on the local name alone, whatever prefix the server picked, and returns the first such
// element. With no match it gives a null node, which pugixml lets callers search further, so
// lookups can be chained without a check at each step.
pugi::xml_node filhoLocal(pugi::xml_node pai, const QByteArray& nome)
{
    for (pugi::xml_node f = pai.first_child(); f; f = f.next_sibling())
        if (f.type() == pugi::node_element && nome == local(f.name()))
            return f;
    return {};
}

} // namespace

// Tries the normal reading first and falls back to renaming the lone child of the response. For
// ImportarViagem, a single child "a:Retorno" under ImportarViagemResponse becomes
// "a:ImportarViagemResult", and the same reader then runs on the changed text. Returns a result or
// throws; it does not return null.
std::unique_ptr<Objeto> leRetornoRavex(const QByteArray& xml, const DescritoresRavex& d, const DescricaoOperacao& op)
{
    if (std::unique_ptr<Objeto> r = leResultado(xml, op, d.ns))
        return r;
    const FormatError invalida(u"Resposta inválida do serviço: "_s + op.nome);
    // The result element's name is the service's own: without "<op>Result"
    // the response's single child is the Retorno.
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.constData(), size_t(xml.size())))
        throw invalida;
    const pugi::xml_node resposta =
        filhoLocal(filhoLocal(doc.document_element(), "Body"), (op.nome + u"Response"_s).toUtf8());
    // Counts elements only, so white space and comments around the child do not matter. If Body or
    // the response element is missing, the node is null, the loop does not run and the count stays
    // 0.
    pugi::xml_node unico;
    int filhos = 0;
    for (pugi::xml_node f = resposta.first_child(); f; f = f.next_sibling())
        if (f.type() == pugi::node_element) {
            unico = f;
            ++filhos;
        }
    // With none or several children there is no telling which is the result. A lone child that
    // already has the expected name failed the first reading, and renaming it would change
    // nothing.
    if (filhos != 1 || (op.nome + u"Result"_s).toUtf8() == local(unico.name()))
        throw invalida;
    // The prefix is kept with its colon, so the renamed element stays in the namespace it was in.
    const std::string nome = unico.name();
    const size_t dois = nome.rfind(':');
    const std::string novo =
        (dois == std::string::npos ? std::string() : nome.substr(0, dois + 1)) + (op.nome + u"Result"_s).toStdString();
    unico.set_name(novo.c_str());
    // pugixml may hand over the text in several pieces, hence the append.
    struct Saida : pugi::xml_writer {
        QByteArray b;
        void write(const void* p, size_t n) override { b.append(static_cast<const char*>(p), qsizetype(n)); }
    } saida;
    doc.save(saida, "", pugi::format_raw, pugi::encoding_utf8);
    if (std::unique_ptr<Objeto> r = leResultado(saida.b, op, d.ns))
        return r;
    throw invalida;
}

// Takes a client of its own, a borrowed one, or both, the borrowed one being used first; at least
// one must be given, as the body uses it at once. The fallback reads m_proprio because the
// parameter has already been moved from. A borrowed client must outlive this object, and its SOAP
// version is changed too.
SiviraFullWebServiceSoap::SiviraFullWebServiceSoap(std::unique_ptr<ClienteContrato> proprio, ClienteContrato* cliente,
                                                   const QString& ns)
    : m_proprio(std::move(proprio))
    , m_cliente(cliente ? cliente : m_proprio.get())
    , m_d(std::make_unique<DescritoresRavex>(ns))
{
    m_cliente->versao = VersaoSoap::Soap11;
}

SiviraFullWebServiceSoap::~SiviraFullWebServiceSoap() = default;

// Sends one operation and always tries to give back a result: the client's own reading, or
// leRetornoRavex on the captured body when that is null. Errors from the client pass through to
// the caller.
std::unique_ptr<Objeto> SiviraFullWebServiceSoap::chama(const DescricaoOperacao& op, const std::vector<Valor>& args,
                                                       const QString& senha)
{
    // Added before the call and only once, so repeated calls with the same password do not
    // lengthen the list.
    if (!senha.isEmpty() && !m_cliente->segredos.contains(senha))
        m_cliente->segredos.append(senha);
    QByteArray corpo;
    // The client's hook is borrowed for this one call, and the previous hook still runs after the
    // body is copied. It must be put back on both ways out: the lambda refers to corpo and
    // anterior, which are gone once this method ends, and a later response would reach them.
    const auto anterior = m_cliente->depoisDeReceber;
    m_cliente->depoisDeReceber = [&](const net::HttpResponse& r) {
        corpo = r.body;
        if (anterior)
            anterior(r);
    };
    std::unique_ptr<Objeto> r;
    try {
        r = m_cliente->chama(m_d->SiviraFullWebServiceSoap, op, args);
    } catch (...) {
        m_cliente->depoisDeReceber = anterior;
        throw;
    }
    m_cliente->depoisDeReceber = anterior;
    return r ? std::move(r) : leRetornoRavex(corpo, *m_d, op);
}

// Viagem is empty while the call runs and is filled again on return or throw, so the caller can
// send the same trip again. A trip refused by the check is not touched.
std::unique_ptr<Objeto> SiviraFullWebServiceSoap::ImportarViagem(const QString& Login, const QString& Senha,
                                                                std::unique_ptr<Objeto>& Viagem)
{
    // Compares addresses, not contents: a trip built on another DescritoresRavex is refused even
    // when its members are identical, and so is a null one.
    if (!Viagem || &Viagem->descricao() != &m_d->Viagem)
        throw std::invalid_argument("viagem de outro contrato");
    std::vector<Valor> args;
    args.push_back(Valor::texto(Login));
    args.push_back(Valor::texto(Senha));
    args.push_back(Valor::objeto(std::move(Viagem)));
    // The trip goes back to its owner whatever the call does.
    struct Devolve {
        // Index 2 is the trip's place in args, after Login and Senha; a change in that order must
        // be made here too. Being declared after args, this object is destroyed first, while the
        // vector still holds the trip.
        std::vector<Valor>& a;
        std::unique_ptr<Objeto>& v;
        ~Devolve() { v = std::move(std::get<std::unique_ptr<Objeto>>(a[2].c)); }
    } devolve{args, Viagem};
    return chama(m_d->ImportarViagem, args, Senha);
}

// The arguments go by position, so their order must follow the member list of the CancelarViagem
// descriptor: Login, Senha, IdViagem, Identificador, Cnpj, Anomalia.
std::unique_ptr<Objeto> SiviraFullWebServiceSoap::CancelarViagem(const QString& Login, const QString& Senha,
                                                                qint32 IdViagem, const QString& Identificador,
                                                                const QString& Cnpj, const QString& Anomalia)
{
    std::vector<Valor> args;
    args.push_back(Valor::texto(Login));
    args.push_back(Valor::texto(Senha));
    args.push_back(Valor::inteiro(IdViagem));
    args.push_back(Valor::texto(Identificador));
    args.push_back(Valor::texto(Cnpj));
    args.push_back(Valor::texto(Anomalia));
    return chama(m_d->CancelarViagem, args, Senha);
}

// Without a client given, one is made and the service owns it; a given one stays the caller's and
// is set up in place. The address is used as the WSDL location or as the endpoint, depending on
// useWsdl.
std::unique_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(bool useWsdl, const QString& addr,
                                                                      ClienteContrato* cliente)
{
    std::unique_ptr<ClienteContrato> proprio;
    if (!cliente) {
        proprio = std::make_unique<ClienteContrato>();
        cliente = proprio.get();
    }
    if (useWsdl) {
        cliente->wsdl = addr;
        cliente->servico = u"SiviraFullWebService"_s;
        cliente->porta = u"SiviraFullWebServiceSoap12"_s;
    } else {
        cliente->endereco = addr;
    }
    // The service's own time-outs: the library's two minutes held the
    // e-document centre that long for each load list.
    cliente->tempoConexaoMs = TempoConfiguracao(u"monitoramento_rotas/tempo_conexao_ms"_s, 10000);
    // Both limits are in milliseconds, 10 seconds to connect and 30 for the call unless
    // configured, and they replace those of a given client. Its name, by contrast, is kept when it
    // has one.
    cliente->tempoLimiteMs = TempoConfiguracao(u"monitoramento_rotas/tempo_limite_ms"_s, 30000);
    if (cliente->nome.isEmpty())
        cliente->nome = kServicoRotas;
    // A missing or blank setting makes the address itself the namespace; the trim lets a value of
    // spaces count as blank.
    const QString ns = LeConfiguracao(u"monitoramento_rotas/namespace"_s).toString().trimmed();
    return std::make_unique<SiviraFullWebServiceSoap>(std::move(proprio), cliente, ns.isEmpty() ? addr : ns);
}

} // namespace korva
