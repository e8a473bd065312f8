#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <string>

namespace korva::net {

// The deepest nesting of objects and arrays a peer's JSON may have. The
// services' replies go a few levels deep; nlohmann's dump, copy and compare
// recurse once per level, so a reply nested without bound would take the
// stack.
constexpr int kProfundidadeJson = 128;

// A peer's JSON text parsed without exceptions: discarded when it is no
// JSON or nests deeper than kProfundidadeJson, so no value read from it can
// overflow the stack afterwards. The depth is checked while parsing.
nlohmann::json leJson(const std::string& texto);
nlohmann::ordered_json leJsonOrdenado(const std::string& texto);
nlohmann::json leJson(const QString& texto);
nlohmann::ordered_json leJsonOrdenado(const QString& texto);

// Whether the text is JSON nested deeper than kProfundidadeJson (a text
// that is no JSON is not). One pass over the parser's events, no values kept.
bool jsonProfundoDemais(const QString& texto);

// The refusal the screens show for such a reply.
QString mensagemJsonProfundo();

} // namespace korva::net
