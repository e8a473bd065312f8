// The freight-payment-card service's messages (PamCard, document-style SOAP):
// one generic transactional operation taking a context and key/value fields.
// Registered when the module starts; nothing in the module calls it yet.
#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace korva {

namespace net {
class HttpClient;
namespace soap {
struct Elemento;
}
} // namespace net

// Each member is optional: its setter raises its "specified" flag, and only
// specified members are written.
class fieldTO {
public:
    const QString& key() const { return m_key; }
    void setKey(const QString& v);
    bool key_Specified() const { return m_keySpecified; }
    const QString& value() const { return m_value; }
    void setValue(const QString& v);
    bool value_Specified() const { return m_valueSpecified; }

private:
    QString m_key;
    QString m_value;
    bool m_keySpecified = false;
    bool m_valueSpecified = false;
};

using responseTO = QList<fieldTO>;

// A request owns its fields (held by value). fields may be nil (never set, or
// set to nullopt).
class requestTO {
public:
    const QString& context() const { return m_context; }
    void setContext(const QString& v);
    bool context_Specified() const { return m_contextSpecified; }
    const std::optional<QList<fieldTO>>& fields() const { return m_fields; }
    void setFields(std::optional<QList<fieldTO>> v);
    bool fields_Specified() const { return m_fieldsSpecified; }

private:
    QString m_context;
    std::optional<QList<fieldTO>> m_fields;
    bool m_contextSpecified = false;
    bool m_fieldsSpecified = false;
};

// A fault, an error status, an unreadable reply or a transport failure raises.
class WSTransacional {
public:
    virtual ~WSTransacional() = default;
    virtual responseTO execute(const requestTO& arg0) = 0;
};

// The interface, the method "execute" and the three types in the SOAP
// catalogue, in that order, under the namespace ns (one value for all).
void RegistraWS_PamCard(const QString& ns);
// The same with the installation setting "pamcard/namespace" (empty when it
// is missing: a service obtained then refuses, naming the setting).
void RegistraWS_PamCard();

// The service at endereco, as registered. http, when given, serves the calls
// and must outlive the service.
std::unique_ptr<WSTransacional> GetWSTransacional(const QString& endereco, int tempoLimiteMs = 30000,
                                                  net::HttpClient* http = nullptr);

// The codec: arg0 as the element it is written as, and the returned array.
net::soap::Elemento EscreveRequestTO(const requestTO& request);
responseTO LeResponseTO(const net::soap::Elemento& retorno);

} // namespace korva
