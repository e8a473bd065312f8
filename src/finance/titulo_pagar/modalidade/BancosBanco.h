#pragma once

#include "db/Query.h"

#include <QString>

namespace korva::modalidade {

// What the arranging routine of a database-driven bank decides for the shown code.
struct Arranjo {
    int subAba = -1;            // -1: none of its lists
    bool camaraHabilitada = true; // the clearing-house group
    bool pix = false;             // Banrisul's PIX panel
};

// Banrisul (41), Safra (422), Sofisa (637) and Sicoob (756): the tab for the row's code
// (MostraTab*), then, on a new row, what the code does not use cleared and its
// defaults written (LimpaCampos*). Ultima is V_ModalidadePagamento.
Arranjo MostraTabBancoBD(db::Query& Linha, int Banco);
void LimpaCamposBancoBD(db::Query& Linha, int Banco, QString& Ultima, const QVariant& Fornecedor);
bool BancoDoBanco(int Banco);

} // namespace korva::modalidade
