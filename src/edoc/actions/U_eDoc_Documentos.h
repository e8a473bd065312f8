#pragma once

#include "edoc/actions/U_eDoc_Servicos.h"

#include <QString>

#include <memory>

namespace korva {

namespace db {
class Query;
}
class TF_eDoc;

// Duplicates, boletos and certificates of the centre's invoices.
class DocumentosCentro {
public:
    explicit DocumentosCentro(TF_eDoc& centro);
    ~DocumentosCentro();

    // "SM" (the boleto form), "PM" or "PA" (the boleto service), or another
    // account's letter; "SM" when the titles name none.
    QString tipoRemessaBoleto();
    // After a send or resolve: the boletos of the documents by the remittance type.
    void iniciarGeracaoBoletos(db::Query& notas);
    // The boletos of the authorised invoices of notas through the boleto form.
    void gerarBoletosNotas(db::Query& notas, BoletosCentro::Operacao operacao);
    // Every account and collection kind of the titles of key 7's invoices is approved.
    static bool boletosHomologados();
    void enviarBoletosServico();
    // "Documentos" on the invoice tabs.
    void documentosNotas();
    // False after its message when a document is neither authorised nor in contingency.
    static bool verificaSelecaoAutorizada(db::Query& selecao);
    // A certificate screen per ticked invoice.
    void certificados();
    // The credit voucher of the return whose inbound invoice is the NF-e's, in
    // the preview; false when there is none.
    bool voucher(double id_nota_fiscal);
    // The invoices of the customers of key 14's load lists whose stubs did not
    // come back, in the preview; false when there is none.
    bool canhotosPendentes();

private:
    BoletosCentro& boletos();
    // The companion keys of the visible tab (13 and 9, or 10).
    void chavesDaAba();
    TF_eDoc& m_centro;
    std::unique_ptr<BoletosCentro> m_boletos;
};

} // namespace korva
