#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace korva {

// The taxpayer-registry query the order list keeps. Sales stands below the
// e-document centre, which hands its query down through setFabricaConsultaCadastro.
class ConsultaCadastro {
public:
    virtual ~ConsultaCadastro() = default;
    // 0 enabled, 1 blocked, 2 state without the service, 9 failed, -1 exempt.
    virtual int ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF) = 0;
    // The reply text of the last query.
    virtual QString XML() const = 0;
};

using FabricaConsultaCadastro = std::function<std::unique_ptr<ConsultaCadastro>(QWidget* parent)>;
void setFabricaConsultaCadastro(FabricaConsultaCadastro fabrica);
// A new query, or none when no one handed one down.
std::unique_ptr<ConsultaCadastro> CriaConsultaCadastro(QWidget* parent);

} // namespace korva
