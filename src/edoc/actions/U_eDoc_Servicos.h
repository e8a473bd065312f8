#pragma once

#include <QString>

#include <functional>
#include <memory>

class QTextEdit;

namespace korva {

namespace db {
class Dataset;
}

// The boleto form as the centre uses it: banking stands above the centre, so
// the entry installs this at the module's start (ServicosCentro).
class BoletosCentro {
public:
    // As the boleto form's operations.
    enum Operacao { Enviar, Reenviar, Visualizar };

    virtual ~BoletosCentro() = default;
    // The form's company and whether a boleto goes only when none exists yet.
    virtual void preparar(double empresa, int enviaBoletoApenasSeNaoExistir) = 0;
    // The boletos of the invoices of selection key 9.
    virtual bool gerenciarGeracaoBoleto(Operacao operacao, bool enviar, bool somenteLinhaDigitavel) = 0;
    // The standard duplicates of the invoices of key 8 in the preview; false
    // when there is none.
    virtual bool visualizarDuplicatas() = 0;
    // The boleto service: register the titles, store their PDFs, print one lot.
    virtual void enviarServico(db::Dataset& titulos, db::Dataset& observacao, QTextEdit* log) = 0;
    virtual void gravarPdfServico(db::Dataset& titulos) = 0;
    virtual void imprimirLoteServico(db::Dataset& titulos) = 0;
    // The web service's title text (:DATA_BASE, :OPCAO_VALOR; the two
    // criteria blocks select the titles of keys 9 and 10).
    virtual QString sqlTitulosServico() const = 0;
};

// The invoice the certificate screen opens on.
struct CertificadoNota {
    double SequencialNotaSaida = 0;
    double NotaSaida = 0;
    double CodigoEmpresa = 0;
    QString NomeEmpresa; // the issuing company's legal name
    QString Cidade;      // its city, " - ", its state
};

struct ServicosCentro {
    std::function<std::unique_ptr<BoletosCentro>()> boletos;
    // Shows the certificate and transit-guide screen modally for the invoice.
    std::function<void(const CertificadoNota&)> certificado;
};

// Installed by the entry; a missing service raises the centre's "not available" message.
ServicosCentro& servicosCentro();
std::unique_ptr<BoletosCentro> criaBoletosCentro();
void abreCertificadoCentro(const CertificadoNota& nota);

} // namespace korva
