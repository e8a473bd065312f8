#pragma once

#include <QStringView>

// The boleto's bar code and digitable line written in place: fixed buffers,
// digits and check digits computed over them, no text allocated per field.
// The QString routines of the engine (TgbTitulo::CodigoBarra,
// TgbCobCodBar::LinhaDigitavel) run on this core and keep the bank rules of
// gbBancos as their general path: whenever a title holds what the core does
// not write (a character other than a digit where the rules compute a digit,
// a bank without its row here), the general path answers or raises as it
// always did.
namespace korva {

class TgbTitulo;

constexpr int TamanhoCampoLivre = 25;
constexpr int TamanhoCodigoBarras = 44;
constexpr int TamanhoLinhaDigitavel = 54;

// The 25 digits of the title's free field; false leaves the title to the
// general path (ResolverCampoLivre).
bool CampoLivreEm(const TgbTitulo& ATitulo, char16_t (&Destino)[TamanhoCampoLivre]);

// The 54 characters of the line of a 44-digit code; false when the code is
// not 44 decimal digits.
bool LinhaDigitavelEm(QStringView Codigo, char16_t (&Destino)[TamanhoLinhaDigitavel]);

// The same for a code known to be 44 digits (the core's own).
void LinhaDigitavelDeDigitosEm(const char16_t (&Codigo)[TamanhoCodigoBarras],
                               char16_t (&Destino)[TamanhoLinhaDigitavel]);

// The module-11 digit of the code (positions 1-4 and 6-44; 0 becomes 1)
// written at position 5, which must hold a digit already.
void DigitoCodigoBarrasEm(char16_t (&Codigo)[TamanhoCodigoBarras]);

// A title's code and line, as CodigoBarra() and LinhaDigitavel() give them.
struct TgbCodigoELinha {
    char16_t Codigo[TamanhoCodigoBarras];
    char16_t Linha[TamanhoLinhaDigitavel];

    QStringView CodigoTexto() const { return QStringView(Codigo, TamanhoCodigoBarras); }
    QStringView LinhaTexto() const { return QStringView(Linha, TamanhoLinhaDigitavel); }
};

} // namespace korva
