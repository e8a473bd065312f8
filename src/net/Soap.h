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
// own text and its child elements.
struct Elemento {
    QString nome;
    QString texto;
    QList<Elemento> filhos;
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

// The RPC/encoded request of an operation of namespace ns, in the given
// encoding (only "utf-8" so far).
QByteArray envelopeRpc(const QString& ns, const QString& operacao, const QList<Parametro>& parametros,
                       const QString& encoding = QStringLiteral("utf-8"));

// The return value of the operation's reply (the first child of its
// "<operacao>Response"), its multi-reference accessors resolved; a fault
// raises Fault, anything unreadable FormatError.
Elemento leResposta(const QByteArray& xml, const QString& operacao);

// An array of a remotable class: each item's members by name (a member not
// sent is empty); an item of another shape raises FormatError.
QList<Registro> leArray(const Elemento& array, const DescricaoClasse& classe);

// A service's operations over HTTP: POST of the envelope with the SOAP
// action, the reply read as above. Secrets are masked in every error text.
class Cliente {
public:
    Cliente(HttpClient& http, QString endereco, QString ns, QString acaoPrefixo);

    int tempoLimiteMs = 30000;
    QStringList segredos;

    Elemento chama(const QString& operacao, const QList<Parametro>& parametros);

private:
    HttpClient& m_http;
    QString m_endereco;
    QString m_ns;
    QString m_acaoPrefixo;
};

} // namespace soap
} // namespace korva::net
