#pragma once

#include "framework/C_DetailGrid2.h"

namespace korva {

// The edit form of one outbound invoice, a row of the invoiced-documents
// list's query. For now only its delete (the framework's ExcluiRegistro,
// which asks and deletes without showing the form) is reached; the form's
// fields and rules come with the invoice detail.
class TF_Faturamento_Nota_Saida : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Nota_Saida(QWidget* parent = nullptr);
    ~TF_Faturamento_Nota_Saida() override;
};
extern TF_Faturamento_Nota_Saida* F_Faturamento_Nota_Saida;

} // namespace korva
