#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace korva {

// The outside boleto component ("CobreBemX.ContaCorrente"), reached by the
// property paths it publishes: "PadroesBoleto.PadroesBoletoEmail.SMTP.Porta",
// and on a collection document "DocumentosCobranca[0].NossoNumero". A
// component that offers the same names can stand in its place.
class ObjetoCobreBemX {
public:
    virtual ~ObjetoCobreBemX() = default;

    virtual void definir(const QString& caminho, const QVariant& valor) = 0;
    virtual QVariant ler(const QString& caminho) = 0;
    // A method without arguments: "DocumentosCobranca.Clear",
    // "ImprimeBoletosSemPreview".
    virtual void chamar(const QString& caminho) = 0;
    // A list's Add ("DocumentosCobranca", "DocumentosCobranca[0].EnderecosEmailSacado"):
    // answers the path of the new item.
    virtual QString adicionar(const QString& lista) = 0;
};

// Creates the component's object for each title. No component is installed
// with this system: the default factory raises the not-installed error.
// Tests install their own.
using FabricaCobreBemX = std::function<std::unique_ptr<ObjetoCobreBemX>(const QString& classe)>;
std::unique_ptr<ObjetoCobreBemX> CriaObjetoCobreBemX(const QString& classe);
void InstalaFabricaCobreBemX(FabricaCobreBemX fabrica); // empty: the default again

// The component's class name.
inline constexpr char ClasseCobreBemX[] = "CobreBemX.ContaCorrente";

} // namespace korva
