#pragma once

#include "framework/Form.h"

#include <QString>

namespace korva {

// The address of a postal code.
struct TDadosCEP {
    QString CEP;
    QString Endereco;
    QString Bairro;
    QString Municipio;
    QString UF;
};

// The postal-code screen. Only its look-up is used here, and the postal-code
// web service is not built yet: Consulta says so (NotAvailableYet).
class TF_CEP : public Form {
    Q_OBJECT
public:
    explicit TF_CEP(QWidget* parent = nullptr);

    TDadosCEP Dados;

    // 0 found, -1 not found, 9 communication failure.
    int Consulta(const QString& pCEP);
};

} // namespace korva
