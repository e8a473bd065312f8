#pragma once

#include <QImage>
#include <QString>

namespace korva {

// A boleto bar code: its 44 digits, the digitable line and the bars.
class TgbCobCodBar {
public:
    QString Codigo;

    // 54 characters: "AAAAA.AAAAA BBBBB.BBBBBB CCCCC.CCCCCC D EEEEEEEEEEEEEE".
    QString LinhaDigitavel() const;
    // Interleaved 2 of 5: "0" narrow, "1" wide, bar and space alternating;
    // "Erro" when the code holds a character other than a digit.
    QString GetPadraoBarras() const;
    // 50 pixels high, 1 pixel a narrow and 3 a wide element, bars black from
    // column 0, no margin; a null image for the "Erro" pattern.
    QImage Imagem() const;
};

} // namespace korva
