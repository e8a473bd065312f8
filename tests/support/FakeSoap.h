#pragma once

#include <pugixml.hpp>

#include <QMap>
#include <QString>

#include <httplib.h>

#include <chrono>
#include <functional>
#include <optional>

// What the SOAP services' fakes read and write alike: names with their
// prefix, the envelope's operation, the answers they give when told to fail.
namespace korva::test::soap {

// The name without its prefix.
QString local(const char* nome);
// The namespace the prefix of nome stands for at no (the default without one).
QString uri(pugi::xml_node no, const char* nome);
QString escapa(QString s);
// The first element of the Body of a SOAP 1.1 envelope (a null node when the
// Body has none); nothing when the document is not such an envelope.
std::optional<pugi::xml_node> operacao(const pugi::xml_document& doc);
// The operation's parameters by local name, with their text.
QMap<QString, QString> parametros(pugi::xml_node op);
// The SOAPAction header's value without its quotes.
QString semAspas(const QString& acao);
// A fault envelope in that encoding (as its declaration names it).
QString fault(const char* codificacao, const QString& codigo, const QString& texto);

// A told failure before the answer: Atraso waits atrasoMs (espera, which a
// stop cuts short) and lets the service answer; Queda drops the connection
// mid-answer and Http500 answers the server's error page, both true (res
// holds the whole answer).
template <class Modo>
bool falha(Modo modo, int atrasoMs, httplib::Response& res,
           const std::function<void(std::chrono::milliseconds)>& espera)
{
    if (modo == Modo::Atraso)
        espera(std::chrono::milliseconds(atrasoMs));
    if (modo == Modo::Queda) {
        res.status = 200;
        res.set_content_provider(1000, "text/xml", [](size_t, size_t, httplib::DataSink&) { return false; });
        return true;
    }
    if (modo == Modo::Http500) {
        res.status = 500;
        res.set_content("<html><body>Internal Server Error</body></html>", "text/html");
        return true;
    }
    return false;
}

} // namespace korva::test::soap
