#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace korva::monitoramento {

// What the trip-monitoring screen reads of a provider's JSON reply; any text
// is taken, nothing raises. A reply nested deeper than net::kProfundidadeJson
// reads as no JSON.

// A reply that is JSON but not an object: the operations count it a failure.
bool jsonNaoObjeto(const QString& texto);
// The reply's "status" when the reply is an object that has one (a string
// as it stands, another value as written).
std::optional<QString> statusResposta(const QString& texto);
// The login's token: the member's string when the reply is an object and the
// string is not blank, else empty.
QString tokenResposta(const QString& texto, const QString& membro);

// Trafegus's "error": valida false when the reply is no JSON object or its
// "error" is present but no array; array holds that array's JSON text, the
// members in the reply's order (none when "error" is absent).
struct ErroResposta {
    bool valida = false;
    std::optional<QString> array;
};
ErroResposta erroResposta(const QString& texto);
// A top-level member of an object reply: a string without quotes, another
// scalar as written; none when the reply is no object, lacks it, or holds an
// object or array there.
std::optional<QString> membroTopo(const QString& texto, const QString& nome);

// Ravex's routes of a route import: one per element of the reply's "data"
// array (the name in any case); none when the reply has no such array. The
// id is the route's first "id" depth first, the plate its "veiculo"'s
// "Placa", the distance its "distanciaAjustadaemMetros" (a number, or a
// text with a point).
struct RotaRavex {
    QString id;
    QString placa;
    double metros = 0;
};
QList<RotaRavex> rotasRavex(const QString& texto);
// A route's items: each element's "pedido" number, and its loading order
// when the element gives one (a null is none).
struct ItemRotaRavex {
    double pedido = 0;
    std::optional<double> ordem;
};
QList<ItemRotaRavex> itensRotaRavex(const QString& texto);

} // namespace korva::monitoramento
