// The module's outside calls wait in the installed dialogs' wait: the net
// layer is handed it here, as it is handed the reply limit.
#include "net/Espera.h"
#include "ui/Dialogs.h"

#include <memory>

namespace korva {

namespace {

class EsperaDoDialogo : public net::Espera {
public:
    explicit EsperaDoDialogo(std::unique_ptr<ui::Wait> wait) : m_wait(std::move(wait)) {}
    bool passo() override { return m_wait && m_wait->step(); }

private:
    std::unique_ptr<ui::Wait> m_wait;
};

std::unique_ptr<net::Espera> EsperaDoServico(const QString& servico)
{
    return std::make_unique<EsperaDoDialogo>(
        ui::Dialogs::instance().wait(QStringLiteral("Aguardando a resposta do serviço %1...").arg(servico)));
}

[[maybe_unused]] const bool s_esperaRegistrada = (net::setWaitSource(&EsperaDoServico), true);

} // namespace

} // namespace korva
