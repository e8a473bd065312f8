/*
 * Keeps one factory for the whole process, empty until one is handed in, and runs it on each
 * request; while it is empty, the request yields a null pointer.
 */
#include "sales/orders/ConsultaCadastro.h"

namespace korva {

namespace {
FabricaConsultaCadastro& fabrica()
{
    static FabricaConsultaCadastro f;
    return f;
}
} // namespace

void setFabricaConsultaCadastro(FabricaConsultaCadastro f)
{
    fabrica() = std::move(f);
}

std::unique_ptr<ConsultaCadastro> CriaConsultaCadastro(QWidget* parent)
{
    return fabrica() ? fabrica()(parent) : nullptr;
}

} // namespace korva
