#pragma once

#include "integrations/reduvizo/ImportacaoCTeEntrada.h"

namespace korva {

// "Resolve"'s CT-e made inbound invoices through the mapping screens, the
// way a user imports the file by hand, without dialogs.
class TImportacaoCTeEntradaNotas : public TImportacaoCTeEntrada {
public:
    bool Disponivel() const override { return true; }
    bool UtilizaImpostoEntradaAutomatico() const override;
    QVariant RetornaInicioImpostoEntradaAuto() const override;
    void GravaLogErro(double ProtocoloIntegracao, const QString& Mensagem) override;
    void Importa(const CTeEntrada& CTe, QWidget* Dono) override;
};

// Installed by the entry at module start.
void InstalaImportacaoCTeEntrada();

} // namespace korva
