// The order list's registry query is this centre's TF_SEFAZ, handed down to
// sales, which stands below.
#include "edoc/actions/U_SEFAZ.h"
#include "sales/orders/ConsultaCadastro.h"

#include <QPointer>

namespace korva {

namespace {

class ConsultaSefaz final : public ConsultaCadastro {
public:
    explicit ConsultaSefaz(QWidget* parent) : m_sefaz(new TF_SEFAZ(parent))
    {
        m_sefaz->hide();
        // The list's query is the one others find, while it lives.
        if (!F_SEFAZ)
            F_SEFAZ = m_sefaz.data();
    }
    ~ConsultaSefaz() override { delete m_sefaz; }
    int ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF) override
    {
        return m_sefaz->ConsultaCNPJ(CodigoEmpresa, CNPJ, UF);
    }
    QString XML() const override { return m_sefaz->XMLCadastro.XML; }

private:
    // The parent may have freed it first.
    QPointer<TF_SEFAZ> m_sefaz;
};

[[maybe_unused]] const bool s_registrada = (setFabricaConsultaCadastro([](QWidget* parent) {
                                                return std::unique_ptr<ConsultaCadastro>(new ConsultaSefaz(parent));
                                            }),
                                            true);

} // namespace

} // namespace korva
