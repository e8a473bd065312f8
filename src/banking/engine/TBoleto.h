#pragma once

#include "print/PageReport.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

namespace korva {

class TgbTitulo;

namespace db {
class MemTable;
}

// The printed boleto's four layouts: the default one, the two single-bank
// ones and the older unregistered-collection one.
enum class TLayoutBoleto { Padrao, Caixa104, Banestes021, SemRegistro };

// A printed boleto page: A4, up to four regions top to bottom (delivery
// receipt, payer's receipt, registration stub, compensation stub). A disabled
// region is left out and the following move up; a region that no longer fits
// starts a new page. The fill of TgbTitulo lays every element.
class TBoleto : public print::PageReport {
public:
    explicit TBoleto(TLayoutBoleto Layout = TLayoutBoleto::Padrao);
    ~TBoleto();

    const TLayoutBoleto Layout;
    print::ReportBand QRBandComprovanteEntrega{QStringLiteral("QRBandComprovanteEntrega")};
    print::ReportBand QRSubDetail1{QStringLiteral("QRSubDetail1")};
    print::ReportBand QRFichaRegistro{QStringLiteral("QRFichaRegistro")};
    print::ReportBand bandDetalhe{QStringLiteral("bandDetalhe")};
    // The instruction memo's lines (the same in every region).
    QStringList txtInstrucoes;

    // The bands in page order.
    print::ReportBand* regiao(int i);

private:
    std::unique_ptr<db::MemTable> m_regioes;
};

class TBoleto104 : public TBoleto {
public:
    TBoleto104() : TBoleto(TLayoutBoleto::Caixa104) {}
};

class TBoleto021 : public TBoleto {
public:
    TBoleto021() : TBoleto(TLayoutBoleto::Banestes021) {}
};

class TBoletoSemRegistro : public TBoleto {
public:
    TBoletoSemRegistro() : TBoleto(TLayoutBoleto::SemRegistro) {}
};

// The page model of the title's bank, filled: the form without registration
// for 399's unregistered titles, CAIXA's and Banestes' own, else the standard.
std::unique_ptr<TBoleto> BoletoPreenchido(TgbTitulo& t);

// The folder of the banks' logo images ("<code>.png"): the setting
// "boleto/pasta_logos", else share/korva/logos beside the program. The
// repository's data/logos holds neutral stand-ins; a site installs the real ones.
QString PastaLogosBancos();
// The logo of a bank code; a null image when the folder has none.
QImage LogoBanco(const QString& Codigo);

// The module's folder for boleto files, private to the user, under the
// temporary folder (the shared one takes fixed names from any user); made
// on first use. Ends with the separator. Raises when it cannot be made
// private (it exists and belongs to someone else, or is a link).
QString PastaBoletos();

// Fills the page model by its layout (the four fills share it).
void PreencherBoletoLayout(TgbTitulo& ATitulo, TBoleto& ABoleto);

// The web address that ends CAIXA's third service line: the setting
// "boleto/endereco_web_caixa", else the bank's public site.
QString EnderecoWebCaixa();

} // namespace korva
