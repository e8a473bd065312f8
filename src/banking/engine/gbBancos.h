#pragma once

#include "banking/engine/TgbClasseBanco.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

// The bank family of the boleto engine and its resolution by the three-digit
// bank code.
namespace korva {

class TgbTitulo;

// The 27 bank codes, in the family's order.
QStringList CodigosBancos();
// The bank class of a three-digit code; null when the code has none.
std::unique_ptr<TgbClasseBanco> CriarClasseBanco(const QString& Codigo);
using TgbFabricaBanco = std::unique_ptr<TgbClasseBanco> (*)(const QString& Codigo);

// The engine's calls of the bank classes. A code without a class, or a class
// without the operation, raises with the system's text naming the code.
QString ResolverNomeBanco(const QString& Codigo, TgbFabricaBanco Fabrica = CriarClasseBanco);
QString ResolverDigitoNossoNumero(const TgbTitulo& ATitulo, TgbFabricaBanco Fabrica = CriarClasseBanco);
QString ResolverCampoLivre(const TgbTitulo& ATitulo, TgbFabricaBanco Fabrica = CriarClasseBanco);
// The printed layout's call: false, and the texts unchanged, when the class or
// the operation is missing.
bool FormatarBoletoSeDisponivel(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco,
                                TgbFabricaBanco Fabrica = CriarClasseBanco);

// Bank 756: weights 3, 1, 9, 7 from the left over Agencia X(4), Cliente X(10),
// NossoNumero X(7).
QString CalcularDigitoSicoob(const QString& Agencia, const QString& Cliente, const QString& NossoNumero);
// Bank 021's ASBACE key digits over the key's first 23 digits.
int CalcularDigito1ASBACE(const QString& ChaveASBACE);
// Raises Digito1 while the rest is 1.
int CalcularDigito2ASBACE(const QString& ChaveASBACE, int& Digito1);
QString CalcularDigitosASBACE(const QString& ChaveASBACE);
// Bank 399's Julian date (DDDY): day of the year times 10 plus the year's last digit.
int DataJuliano(const QDate& DT);

} // namespace korva
