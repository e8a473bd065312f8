#pragma once

#include <memory>

namespace korva {

namespace db {
class Query;
}
class TF_eDoc;

// The steps other parts of the centre run around an NF-e send or resolve:
// integrations, boletos, the carrier's e-mail and expedition files. One
// interface, so the send does not change when they are built.
class EtapasEnvioNFe {
public:
    virtual ~EtapasEnvioNFe() = default;
    // Before a load list's lot goes: Supplier Pay revalidation, the card
    // pre-authorisation check.
    virtual void antesDoEnvio(TF_eDoc& centro) = 0;
    // After a load list's lot (and after a resolve): Supplier Pay invoicing
    // and boletos, the card capture.
    virtual void depoisDoEnvio(TF_eDoc& centro) = 0;
    // The boletos of the documents just sent.
    virtual void iniciarGeracaoBoletos(TF_eDoc& centro, db::Query& notas) = 0;
    // Trip monitoring and traceability of the load list, after the lists are refreshed.
    virtual void integracoesRomaneio(TF_eDoc& centro) = 0;
    // The Supplier Pay cancellation of one resolved invoice.
    virtual void cancelarSupplierPay(TF_eDoc& centro, double id_nota_fiscal) = 0;
    // The carrier's e-mail and the customers' expedition files of a load list's send.
    virtual void expedicao(TF_eDoc& centro) = 0;
    // The boleto e-mails of the ticked invoices sent again.
    virtual void reenviarBoletos(TF_eDoc& centro, db::Query& notas);
    // Trip monitoring after a cancellation run (the centre calls it only
    // when the company uses monitoring).
    virtual void monitoramentoCancelamento(TF_eDoc& centro);
};

// This version's steps: boletos, the carrier's e-mail and the expedition
// files; an integration step whose switch is on answers "A função "<step>"
// ainda não está disponível nesta versão.".
std::unique_ptr<EtapasEnvioNFe> EtapasEnvioNFeVersao();

} // namespace korva
