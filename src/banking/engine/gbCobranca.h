#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// Arithmetic and text routines of the boleto engine. Check-digit routines
// take text of decimal digits; any other character raises EConvertError.
namespace korva {

// The due-date factor: days from 07/10/1997, restarting at 1000 in cycles of
// 9000 days from 22/02/2025 (count 10000). An earlier or unset date raises.
QString CalcularFatorVencimento(const QDateTime& Data);
// The same factor as a number (0 to 9999).
int FatorVencimento(const QDateTime& Data);
// Weights 2, 1, 2, ... from the right, digits of the products added.
QString CalcularModulo10(const QString& Numero);
// Weights 2..PesoMaximo from the right; the bare rest, or 11 - rest (0 for rests 0 and 1).
QString CalcularModulo11Peso(const QString& Numero, int PesoMaximo, bool SomenteResto);
QString CalcularModulo11(const QString& Numero);
// As CalcularModulo11Peso, but rest 0 gives 1 and rest 1 gives 0.
QString CalcularModulo11Resto(const QString& Numero, int PesoMaximo, bool SomenteResto);
// Fixed weights 019731973197319731973 from the left; the bare rest by 10.
// More than 21 characters raise std::out_of_range.
QString CalcularModulo10Pesos(const QString& Numero);

// A field of exactly Tamanho characters: upper-cased, trimmed, characters
// outside the 94 allowed ones replaced, cut or filled.
QString FormatarTexto(const QString& Texto, int Tamanho, bool AlinharEsquerda, QChar Preenchimento);
// The same field written into Destino's first Tamanho characters (nothing for
// Tamanho <= 0): the writers' and the bar code's core, no allocation.
void FormatarTextoEm(QStringView Texto, int Tamanho, bool AlinharEsquerda, QChar Preenchimento, char16_t* Destino);
// The text laid into an edit mask ("!000\.000\.000\-00;0; "). Covers the masks
// the layouts use: "0 9 # L l A a C c" are positions, "\" escapes, "!" fills
// from the right.
QString FormatarMascara(const QString& Mascara, const QString& Texto);
// From the first "-" or digit 1-9 on; empty when there is none.
QString RemoverZerosEsquerda(const QString& Texto);

// The engine-wide clock (the year YY of the bank rules): the computer's clock
// unless a test fixes it. An empty function restores the computer's clock.
void gbDefinirRelogio(std::function<QDateTime()> Relogio);
QDateTime gbAgora();

} // namespace korva
