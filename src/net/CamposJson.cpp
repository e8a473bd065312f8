/*
 * Finds one member's text in a JSON document without building a tree. getCamposJsonString turns
 * the text into ASCII and runs the parser, which reports each value to Busca as an event. Busca
 * keeps a stack with one level per open container, each knowing whether it is being searched. Once
 * the answer is settled the remaining events change nothing, but parsing goes on, so a later
 * syntax fault still empties the result.
 */
#include "net/CamposJson.h"

#include <QList>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace korva::net {

namespace {

using Json = nlohmann::json;

// The walk runs on the parser's events, so no nesting, however deep, takes
// the stack; the whole text is still read, and any fault in it gives "".
class Busca : public nlohmann::json_sax<Json> {
public:
    explicit Busca(const QString& nome) : m_nome(nome) {}

    QString resultado() const { return m_falhou ? QString() : m_resultado; }

    bool null() override { return escalar(QStringLiteral("null")); }
    bool boolean(bool v) override { return escalar(v ? QStringLiteral("true") : QStringLiteral("false")); }
    bool number_integer(number_integer_t v) override { return escalar(QString::number(v)); }
    bool number_unsigned(number_unsigned_t v) override { return escalar(QString::number(v)); }
    bool number_float(number_float_t, const string_t& texto) override
    {
        // The parser's own text is used, so 1.50 stays 1.50 and is not rounded through a double.
        return escalar(QString::fromStdString(texto));
    }
    bool string(string_t& v) override { return escalar(QString::fromStdString(v)); }
    // JSON text never raises this event; the interface requires the override.
    bool binary(binary_t&) override { return escalar(QString()); }

    bool key(string_t& k) override
    {
        // The name stays on its own level, so a nested object's names don't overwrite it.
        m_pilha.back().chave = QString::fromStdString(k);
        return true;
    }

    bool start_object(std::size_t) override
    {
        if (m_pilha.empty()) {
            m_pilha.push_back({false, true});
            return true;
        }
        // Asked before avanca(), which moves an array past its first element and would make the
        // answer false.
        const bool buscado = emBusca();
        avanca();
        m_pilha.push_back({false, buscado});
        return true;
    }
    bool end_object() override
    {
        m_pilha.pop_back();
        return true;
    }

    bool start_array(std::size_t) override
    {
        // The root must be an object; a root array or scalar stops the parser.
        if (m_pilha.empty())
            return falha();
        bool buscado = emBusca();
        if (buscado && !m_pilha.back().objeto)
            encerra(); // an array as first element: not an object
        buscado = buscado && !m_encerrada;
        avanca();
        m_pilha.push_back({false, buscado, false});
        return true;
    }
    bool end_array() override
    {
        const Nivel nivel = m_pilha.back();
        // Position 0 at the closing bracket means that no element came.
        if (nivel.buscado && nivel.posicao == 0 && !m_encerrada)
            encerra(); // an empty array
        m_pilha.pop_back();
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        return falha();
    }

private:
    struct Nivel {
        bool encerrado; // a match ended this object's search, or past an array's first element
        bool buscado;
        bool objeto = true;
        QString chave;
        int posicao = 0;
    };

    // This container's next value is searched.
    bool emBusca() const
    {
        const Nivel& n = m_pilha.back();
        if (m_encerrada || !n.buscado)
            return false;
        // An object is searched until one of its members matches, an array only while at its first
        // element.
        return n.objeto ? !n.encerrado : n.posicao == 0;
    }

    void avanca()
    {
        if (!m_pilha.empty() && !m_pilha.back().objeto)
            ++m_pilha.back().posicao;
    }

    void encerra()
    {
        m_encerrada = true;
        m_resultado.clear();
    }

    bool falha()
    {
        m_falhou = true;
        return false;
    }

    bool escalar(const QString& texto)
    {
        if (m_pilha.empty())
            return falha();
        Nivel& n = m_pilha.back();
        const bool buscado = emBusca();
        avanca();
        if (!buscado)
            return true;
        if (!n.objeto) {
            encerra(); // the first element is no object
            return true;
        }
        if (n.chave.trimmed().compare(m_nome, Qt::CaseInsensitive) == 0) {
            // Only this object is finished. Searching x in {"a":{"x":""},"b":{"X":"7"}}, the empty
            // match closes a, and b then gives 7.
            n.encerrado = true;
            m_resultado = texto;
            if (!m_resultado.isEmpty())
                m_encerrada = true;
        }
        return true;
    }

    QString m_nome;
    std::vector<Nivel> m_pilha;
    QString m_resultado;
    bool m_encerrada = false;
    bool m_falhou = false;
};

std::string ascii(const QString& texto)
{
    std::string bytes;
    bytes.reserve(std::size_t(texto.size()));
    for (const char32_t c : texto.toUcs4())
        bytes.push_back(c < 0x80 ? char(c) : '?');
    return bytes;
}

} // namespace

QString getCamposJsonString(const QString& json, const QString& value)
{
    Busca busca(value);
    const std::string texto = ascii(json);
    // False for a syntax fault, for text after the closing brace and for a root that is not an
    // object.
    if (!Json::sax_parse(texto, &busca))
        return {};
    return busca.resultado();
}

} // namespace korva::net
