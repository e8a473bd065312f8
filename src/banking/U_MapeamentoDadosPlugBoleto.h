#pragma once

#include "banking/UDeDadosParaJSON.h"

namespace korva {

// The web service's mappings, fixed data read by the payload builders.
const ListaMapeamento& MapeamentoTitulo();    // the boleto payload, 58 entries
const ListaMapeamento& MapeamentoImpressao(); // the print request
// The beneficiary, account and agreement fields: declared, read by nothing.
const ListaMapeamento& MapeamentoCedente();
const ListaMapeamento& MapeamentoConta();
const ListaMapeamento& MapeamentoConvenio();

} // namespace korva
