#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace korva::net {

class HttpClient;

namespace soap {

// A reply the codec cannot read as the operation's (not XML, no envelope, no
// body, no response element, a dangling reference).
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const QString& text);
    QString text() const;
};

// A SOAP fault the peer answered.
class Fault : public std::runtime_error {
public:
    Fault(QString code, QString text);
    QString code() const { return m_code; }
    QString text() const { return m_text; }

private:
    QString m_code;
    QString m_text;
};

// One argument of an RPC call: its accessor name, its XML Schema type
// ("string", "int") and its text.
struct Parametro {
    QString nome;
    QString tipo;
    QString valor;
};

// One element of a reply, with its references resolved: its local name, its
// own text and its child elements. Also a part of a document-style request:
// written unqualified, nulo as xsi:nil="true".
struct Elemento {
    QString nome;
    QString texto;
    QList<Elemento> filhos;
    bool nulo = false;
    // The first child of that local name (nullptr when none).
    const Elemento* filho(const QString& nome) const;
};

// A remotable class as the peer registers it: its type name, its namespace
// and its members (all text here).
struct DescricaoClasse {
    QString tipo;
    QString ns;
    QStringList membros;
};

using Registro = QMap<QString, QString>;

// RPC/encoded, or document/literal with the operation's element wrapping its
// parts.
enum class Estilo { Rpc, Documento };

// The RPC/encoded request of an operation of namespace ns, in the given
// encoding: "utf-8" or "ISO-8859-1" (a character outside Latin-1 written as a
// character reference). Any other encoding raises FormatError.
QByteArray envelopeRpc(const QString& ns, const QString& operacao, const QList<Parametro>& parametros,
                       const QString& encoding = QStringLiteral("utf-8"));

// The document-style request: the element operacao of namespace ns holding
// the parts, unqualified, in the given encoding.
QByteArray envelopeDocumento(const QString& ns, const QString& operacao, const QList<Elemento>& partes,
                             const QString& encoding = QStringLiteral("utf-8"));

// The return value of the operation's reply (the first child of its
// "<operacao>Response", which must be named retorno when that is given), its
// multi-reference accessors resolved; the reply's encoding is read from its
// declaration. A fault raises Fault, anything unreadable FormatError.
Elemento leResposta(const QByteArray& xml, const QString& operacao, const QString& retorno = {});

// An array of a remotable class: each item's members by name (a member not
// sent is empty); an item of another shape raises FormatError.
QList<Registro> leArray(const Elemento& array, const DescricaoClasse& classe);

// An invokable interface as registered: its namespace, its SOAP action
// ("%operationName%" stands for the operation; without it the operation is
// appended), its style and its encoding.
struct Interface {
    QString nome;
    QString ns;
    QString acao;
    Estilo estilo = Estilo::Rpc;
    QString encoding = QStringLiteral("utf-8");
};

// A method as registered: its return element, its parameters' names and its
// options (the returned array's item name, "[ArrayItemName=\"fields\"]").
struct Metodo {
    QString interface;
    QString operacao;
    QString retorno;
    QStringList parametros;
    QString opcoes;
};

// A message type as registered: its name, its XML name and namespace, whether
// it is a class or an array, and the external names of its members.
struct Tipo {
    QString nome;
    QString nomeXml;
    QString ns;
    bool array = false;
    QMap<QString, QString> nomesExternos;
};

// What the module registers at its start, in the order it came; a name
// registered again replaces the earlier entry.
class Catalogo {
public:
    static Catalogo& instancia();
    void registraInterface(const Interface& i);
    void registraMetodo(const Metodo& m);
    void registraTipo(const Tipo& t);
    // nullptr when not registered.
    const Interface* interface(const QString& nome) const;
    const Metodo* metodo(const QString& interface, const QString& operacao) const;
    const Tipo* tipo(const QString& nome) const;
    QStringList ordem() const { return m_ordem; }

private:
    QList<Interface> m_interfaces;
    QList<Metodo> m_metodos;
    QList<Tipo> m_tipos;
    QStringList m_ordem;
};

// The item element name an option text gives ("[ArrayItemName=\"x\"]" -> x),
// else empty.
QString nomeItemArray(const QString& opcoes);

// A service's operations over HTTP: POST of the envelope with the SOAP
// action, the reply read as above. Secrets are masked in every error text.
class Cliente {
public:
    Cliente(HttpClient& http, QString endereco, QString ns, QString acaoPrefixo);
    Cliente(HttpClient& http, QString endereco, const Interface& interface);

    int tempoLimiteMs = 30000;
    QStringList segredos;

    // RPC style.
    Elemento chama(const QString& operacao, const QList<Parametro>& parametros);
    // Document style: the parts wrapped in the operation's element, the
    // reply's return element named retorno.
    Elemento chamaDocumento(const QString& operacao, const QList<Elemento>& partes, const QString& retorno);

private:
    Elemento envia(const QString& operacao, const QByteArray& envelope, const QString& retorno);

    HttpClient& m_http;
    QString m_endereco;
    Interface m_interface;
};

} // namespace soap
} // namespace korva::net
