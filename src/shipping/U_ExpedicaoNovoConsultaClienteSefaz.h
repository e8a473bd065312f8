#pragma once

#include "billing/execucao/U_FaturamentoConsultaClienteSefaz.h"

namespace korva {

// The customers' tax status at the registry before a load list goes to
// shipping. The invoicing check's routines, with the shipping outcome
// column, its own texts and the shipping-place rule: of a load list shipped
// from "M" only the orders shipped from "L" are checked.
class TF_ExpedicaoNovoConsultaClienteSefaz : public TF_FaturamentoConsultaClienteSefaz {
    Q_OBJECT
public:
    explicit TF_ExpedicaoNovoConsultaClienteSefaz(QWidget* parent = nullptr);
    ~TF_ExpedicaoNovoConsultaClienteSefaz() override;

    // The callers' protocol: the check of the load list, refused (silent
    // abort after the message) for a blocked customer, and for unchecked ones
    // unless the user releases them with the right and a login.
    static void LiberaRomaneio(QWidget* owner, double romaneio, const QString& numero);

private:
    static Variante varianteExpedicao();
};

extern TF_ExpedicaoNovoConsultaClienteSefaz* F_ExpedicaoNovoConsultaClienteSefaz;

} // namespace korva
