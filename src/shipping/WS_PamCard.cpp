/*
 * Turns a requestTO into a tree of SOAP elements, sends it through the SOAP client and reads the
 * reply's elements back into a responseTO. Element names come from the shared Catalogo, so one of
 * the RegistraWS_PamCard overloads has to run before GetWSTransacional, whose constructor already
 * looks up the interface. Writing and reading a fieldTO go through the same member table, which
 * keeps the two directions in step.
 */
#include "shipping/WS_PamCard.h"

#include "core/Configuracao.h"
#include "net/HttpClient.h"
#include "net/Soap.h"

#include <functional>
#include <stdexcept>

namespace korva {

namespace {

const QString kInterface = QStringLiteral("WSTransacional");
const QString kOperacao = QStringLiteral("execute");

using net::soap::Catalogo;
using net::soap::Elemento;
using net::soap::FormatError;

// fieldTO's members: external name, whether specified, its text, its setter.
struct MembroCampo {
    const char* nome;
    std::function<bool(const fieldTO&)> especificado;
    std::function<QString(const fieldTO&)> valor;
    std::function<void(fieldTO&, const QString&)> atribui;
};
// Built once, on first use. The row order is also the order in which escreveCampo writes the child
// elements: key, then value.
const QList<MembroCampo>& membrosFieldTO()
{
    static const QList<MembroCampo> m = {
        {"key", &fieldTO::key_Specified, &fieldTO::key, &fieldTO::setKey},
        {"value", &fieldTO::value_Specified, &fieldTO::value, &fieldTO::setValue},
    };
    return m;
}

// Refuses an empty namespace as well as an unregistered interface, and names the configuration
// file in the error.
const net::soap::Interface& interfaceRegistrada()
{
    const net::soap::Interface* i = Catalogo::instancia().interface(kInterface);
    if (!i || i->ns.isEmpty())
        throw std::runtime_error(QStringLiteral("Configuração da instalação ausente: pamcard/namespace (%1)")
                                     .arg(ArquivoConfiguracao())
                                     .toStdString());
    return *i;
}

const net::soap::Metodo& metodoRegistrado()
{
    const net::soap::Metodo* m = Catalogo::instancia().metodo(kInterface, kOperacao);
    if (!m)
        throw std::runtime_error("WSTransacional.execute não registrado.");
    return *m;
}

// Falls back to "fields" when requestTO is not registered or has no external name for that member.
QString nomeItens()
{
    const net::soap::Tipo* t = Catalogo::instancia().tipo(QStringLiteral("requestTO"));
    const QString n = t ? t->nomesExternos.value(QStringLiteral("fields")) : QString();
    return n.isEmpty() ? QStringLiteral("fields") : n;
}

Elemento elemento(const QString& nome, const QString& texto = {})
{
    Elemento e;
    e.nome = nome;
    e.texto = texto;
    return e;
}

// A member that was never set gets no element at all; one set to an empty string still gets an
// element with empty text.
Elemento escreveCampo(const fieldTO& f, const QString& nome)
{
    Elemento e = elemento(nome);
    for (const MembroCampo& m : membrosFieldTO())
        if (m.especificado(f))
            e.filhos.append(elemento(QString::fromLatin1(m.nome), m.valor(f)));
    return e;
}

class WSTransacionalSoap : public WSTransacional {
public:
    WSTransacionalSoap(const QString& endereco, int tempoLimiteMs, net::HttpClient* http)
        : m_proprio(http ? nullptr : std::make_unique<net::HttpClient>()),
          m_cliente(http ? *http : *m_proprio, endereco, interfaceRegistrada())
    {
        m_cliente.tempoLimiteMs = tempoLimiteMs;
    }

    responseTO execute(const requestTO& arg0) override
    {
        const net::soap::Metodo& m = metodoRegistrado();
        return LeResponseTO(m_cliente.chamaDocumento(kOperacao, {EscreveRequestTO(arg0)}, m.retorno));
    }

private:
    // Must stay declared before m_cliente: members are initialised in declaration order, and
    // m_cliente's initialiser dereferences this pointer when the caller passed no client. It stays
    // null when the caller did, and the caller keeps ownership.
    std::unique_ptr<net::HttpClient> m_proprio;
    net::soap::Cliente m_cliente;
};

} // namespace

void fieldTO::setKey(const QString& v)
{
    m_key = v;
    m_keySpecified = true;
}

void fieldTO::setValue(const QString& v)
{
    m_value = v;
    m_valueSpecified = true;
}

void requestTO::setContext(const QString& v)
{
    m_context = v;
    m_contextSpecified = true;
}

// Marks the list as specified even for nullopt, which EscreveRequestTO writes differently from a
// list that was never set.
void requestTO::setFields(std::optional<QList<fieldTO>> v)
{
    m_fields = std::move(v);
    m_fieldsSpecified = true;
}

Elemento EscreveRequestTO(const requestTO& r)
{
    const net::soap::Metodo& m = metodoRegistrado();
    Elemento e = elemento(m.parametros.value(0, QStringLiteral("arg0")));
    if (r.context_Specified())
        e.filhos.append(elemento(QStringLiteral("context"), r.context()));
    // The items go straight under the argument element, with no wrapper around them. Two fields
    // give two sibling elements, nullopt gives one element marked null, and an empty list gives
    // none, the same as a list never set.
    if (r.fields_Specified()) {
        const QString item = nomeItens();
        if (!r.fields()) {
            Elemento nulo = elemento(item);
            nulo.nulo = true;
            e.filhos.append(nulo);
        } else {
            for (const fieldTO& f : *r.fields())
                e.filhos.append(escreveCampo(f, item));
        }
    }
    return e;
}

// A reply without children gives an empty list, while one unexpected element rejects the whole
// reply with FormatError.
responseTO LeResponseTO(const Elemento& retorno)
{
    const QString item = net::soap::nomeItemArray(metodoRegistrado().opcoes);
    responseTO r;
    for (const Elemento& e : retorno.filhos) {
        if (e.nome != item)
            throw FormatError(QStringLiteral("Item de responseTO inválido na resposta do serviço."));
        fieldTO f;
        for (const Elemento& membro : e.filhos) {
            const MembroCampo* achado = nullptr;
            for (const MembroCampo& m : membrosFieldTO())
                if (membro.nome == QLatin1String(m.nome))
                    achado = &m;
            // Members must be plain text, so one with child elements is refused like an unknown
            // name. A missing member stays unspecified, and a repeated one keeps its last text.
            if (!achado || !membro.filhos.isEmpty())
                throw FormatError(QStringLiteral("Item de fieldTO inválido na resposta do serviço."));
            achado->atribui(f, membro.texto);
        }
        r.append(f);
    }
    return r;
}

// The item name is registered twice: the operation's ArrayItemName serves LeResponseTO, and
// requestTO's name map serves nomeItens. Changing one does not change the other direction.
void RegistraWS_PamCard(const QString& ns)
{
    Catalogo& c = Catalogo::instancia();
    c.registraInterface({kInterface, ns, QString(), net::soap::Estilo::Documento, QStringLiteral("utf-8")});
    c.registraMetodo({kInterface, kOperacao, QStringLiteral("return"), {QStringLiteral("arg0")},
                      QStringLiteral("[ArrayItemName=\"fields\"]")});
    c.registraTipo({QStringLiteral("responseTO"), QStringLiteral("responseTO"), ns, true, {}});
    c.registraTipo({QStringLiteral("requestTO"), QStringLiteral("requestTO"), ns, false,
                    {{QStringLiteral("fields"), QStringLiteral("fields")}}});
    c.registraTipo({QStringLiteral("fieldTO"), QStringLiteral("fieldTO"), ns, false, {}});
}

// Trimming turns a namespace of only blanks into an empty one, which interfaceRegistrada then
// refuses when a client is built.
void RegistraWS_PamCard() { RegistraWS_PamCard(LeConfiguracao(QStringLiteral("pamcard/namespace")).toString().trimmed()); }

std::unique_ptr<WSTransacional> GetWSTransacional(const QString& endereco, int tempoLimiteMs, net::HttpClient* http)
{
    return std::make_unique<WSTransacionalSoap>(endereco, tempoLimiteMs, http);
}

} // namespace korva
