/*
 * Runs nlohmann's SAX parser with handlers that count open objects and arrays and stop the parse
 * past kProfundidadeJson. The four reading functions end in le, which passes the parser's events
 * through DomLimitado to the library's tree builder and returns either the whole tree or a
 * discarded value. jsonProfundoDemais makes a pass of its own with Profundidade, since a discarded
 * value does not tell depth from bad syntax. Each call has its own handler and counter, so calls
 * share no state.
 */
#include "net/LeituraJson.h"

namespace korva::net {

namespace {

// The library's own tree builder behind a depth count: past the limit the
// parse stops at once, before the value grows any deeper.
template <class Json>
class DomLimitado {
public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    // The false turns off the builder's exceptions, so a syntax error comes back as a false
    // return. m_dom writes into raiz by reference: raiz must outlive this object.
    explicit DomLimitado(Json& raiz) : m_dom(raiz, false) {}

    bool null() { return m_dom.null(); }
    bool boolean(bool v) { return m_dom.boolean(v); }
    bool number_integer(number_integer_t v) { return m_dom.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) { return m_dom.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) { return m_dom.number_float(v, s); }
    bool string(string_t& v) { return m_dom.string(v); }
    bool binary(binary_t& v) { return m_dom.binary(v); }
    bool key(string_t& k) { return m_dom.key(k); }
    // entra() runs first, so a refused level never reaches m_dom, and the false return ends the
    // parse.
    bool start_object(std::size_t n) { return entra() && m_dom.start_object(n); }
    bool end_object()
    {
        --m_nivel;
        return m_dom.end_object();
    }
    bool start_array(std::size_t n) { return entra() && m_dom.start_array(n); }
    bool end_array()
    {
        --m_nivel;
        return m_dom.end_array();
    }
    bool parse_error(std::size_t p, const std::string& t, const nlohmann::detail::exception& e)
    {
        return m_dom.parse_error(p, t, e);
    }

private:
    // With the limit at 128, the 128th open level passes and the 129th fails. Closing lowers the
    // count, so siblings do not add up: [[],[]] peaks at 2.
    bool entra() { return ++m_nivel <= kProfundidadeJson; }

    nlohmann::detail::json_sax_dom_parser<Json> m_dom;
    int m_nivel = 0;
};

template <class Json>
Json le(const std::string& texto)
{
    Json j;
    DomLimitado<Json> sax(j);
    // After a failure j may hold a partial tree, so a discarded value is returned in its place.
    // The text null is no failure: it gives an ordinary null value.
    if (!Json::sax_parse(texto, &sax))
        return Json(nlohmann::detail::value_t::discarded);
    return j;
}

// Only the depth: every value is dropped as it is read.
class Profundidade : public nlohmann::json_sax<nlohmann::json> {
public:
    bool profundo = false;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return entra(); }
    bool end_object() override { return --m_nivel, true; }
    bool start_array(std::size_t) override { return entra(); }
    bool end_array() override { return --m_nivel, true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool entra()
    {
        if (++m_nivel <= kProfundidadeJson)
            return true;
        profundo = true;
        return false;
    }
    int m_nivel = 0;
};

} // namespace

nlohmann::json leJson(const std::string& texto) { return le<nlohmann::json>(texto); }
nlohmann::ordered_json leJsonOrdenado(const std::string& texto) { return le<nlohmann::ordered_json>(texto); }
nlohmann::json leJson(const QString& texto) { return leJson(texto.toStdString()); }
nlohmann::ordered_json leJsonOrdenado(const QString& texto) { return leJsonOrdenado(texto.toStdString()); }

bool jsonProfundoDemais(const QString& texto)
{
    Profundidade p;
    // sax_parse returns false for bad syntax and for depth alike, so its result is dropped and
    // profundo alone answers. With 129 opening brackets it is set at the last one, before the
    // parser looks for the closing ones.
    nlohmann::json::sax_parse(texto.toStdString(), &p);
    return p.profundo;
}

QString mensagemJsonProfundo()
{
    return QStringLiteral("Resposta recusada: o JSON do serviço passa de %1 níveis de aninhamento.")
        .arg(kProfundidadeJson);
}

} // namespace korva::net
