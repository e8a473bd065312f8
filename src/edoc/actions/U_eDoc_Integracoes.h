#pragma once

#include <QString>

namespace korva {

class TF_eDoc;

// The integration steps the centre runs around a load list's send and
// resolve, and its commitment term.
class IntegracoesCentro {
public:
    explicit IntegracoesCentro(TF_eDoc& centro) : m_centro(centro) {}

    // Before the lot: a card invoice whose pre-authorisation expired, is not
    // paid or authorised, or is under its invoice's value goes to processing.
    void verificarPreAutorizacaoCartao();
    // After the lot: the card transactions take the invoiced values.
    void capturarVendasCartao();
    // The SOAP trip of each load list whose carrier uses the monitoring
    // system, with no open invoice, still to be sent ('P').
    void enviarXmlViagemMonitoramento();
    // The REST trip of each load list of a company that monitors trips.
    void enviarViagemMonitoramento();
    // After a cancellation: the trip of a load list left without printed invoices.
    void cancelarViagemMonitoramento();
    // The traceability of the load lists of printed invoices of its customers.
    void enviarSafeTrace();
    // "Monitoramento": the SOAP trip on the user's Yes.
    void btnMonitoramentoClick();
    // Supplier Pay: the pre-authorisations before the lot (an error stops the
    // send), the invoicing and the boletos after it, the cancellation of one
    // resolved or cancelled invoice (an error is raised).
    void revalidarSupplierPay();
    void enviarFaturamentoSupplierPay();
    void solicitarBoletosSupplierPay();
    void cancelarSupplierPay(double id_nota_fiscal);
    // "Termo Compromisso": the configured document model with the selection's
    // load lists, one per line.
    void btnTermoCompromissoClick();
    // The distinct load lists of the invoices of selection key 1, joined by CR LF.
    static QString romaneiosDaSelecao();

private:
    TF_eDoc& m_centro;
};

} // namespace korva
