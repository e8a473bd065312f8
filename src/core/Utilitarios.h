#pragma once

#include "print/Acentos.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>

// Text, number and check-digit utilities: pure routines, no database.
// Positions count characters from 1; widths count characters.
namespace korva {

// Character filters and padding.
QString SomenteNumeros(const QString& Texto);
// The digits of a text, in their order (the order screens' name).
QString SomenteDigitos(const QString& Texto);
QString TiraEspacosEsquerda(const QString& Texto);
QString TiraEspacosDireita(const QString& Texto);
QString TiraEspacos(const QString& Texto);
QString PreencheEsquerda(const QString& Texto, int Tamanho);
QString PreencheDireita(const QString& Texto, int Tamanho);
QString PreencheZeros(const QString& Texto, int Tamanho);
QString ReplicaCaractere(QChar Caractere, int Quantidade);
QString ReplicaTexto(const QString& Texto, int Quantidade);
QString Espacos(int Quantidade);
QString ApagaTexto(const QString& Texto, int Posicao, int Quantidade);
QString SubstituiCaractere(const QString& Texto, QChar De, QChar Para);
QString RemoveCaracteresEspeciais(const QString& Texto);
QString Numero15Digitos(const QString& Texto);

// Numbers, dates and variants.
// The module's decimal separator is ",": "." are thousands and dropped.
double TextoParaValor(const QString& Texto, double Padrao);
// Valor times 10^Casas, rounded ties-to-even on the binary value, divided
// back: the system's own rule, kept for figures that are not money
// (quantities) and for the figures whose rule the system states so (each
// call names it in a comment); every other rounding is ArredondaDecimal.
double Arredonda(double Valor, int Casas);
// Money (and every figure rounded as money): the value's shortest decimal
// writing rounded at Casas places, halves away from zero, as PostgreSQL's
// round does on a numeric (1,005 is 1,01 and 370,365 is 370,37, not 1,00 and
// 370,36 as their binary values would give).
double ArredondaDecimal(double Valor, int Casas);
// Money in whole cents, and at the cent: ArredondaDecimal at 2 places.
qint64 EmCentavos(double Valor);
double Centavos(double Valor);
QString MesExtenso(int Mes);

struct PartesDataHora {
    std::uint16_t Ano = 0;
    std::uint16_t Mes = 0;
    std::uint16_t Dia = 0;
    std::uint16_t Hora = 0;
    std::uint16_t Minuto = 0;
    std::uint16_t Segundo = 0;
    std::uint16_t Milissegundo = 0;
};
void DecodificaDataHora(PartesDataHora& Partes, const QDateTime& DataHora);
QDateTime PrimeiroDiaMes(const QDateTime& Data);
QVariant Nvl(const QVariant& Valor, const QVariant& Padrao);

// Check digits. A character that is not a digit raises EConvertError.
bool ValidaCodigoBarras(const QString& Codigo);
bool ValidaLinhaDigitavel(const QString& Linha);
QString DigitoAgenciaConta(const QString& Numero);
QString Modulo11(const QString& Numero, int PesoMaximo, bool SomenteResto);
int DigitoModulo(const QString& Numero, int Modulo);

// SHA-1 (FIPS 180).
struct SHA1Contexto {
    std::array<std::uint32_t, 5> Estado{};
    std::uint32_t TamanhoBaixo = 0; // message length in bits, low half
    std::uint32_t TamanhoAlto = 0;  // and high half
    std::array<std::uint8_t, 64> Bloco{};
    std::uint32_t Indice = 0; // bytes waiting in Bloco
};
using SHA1Resumo = std::array<std::uint8_t, 20>;

void SHA1Inicia(SHA1Contexto& Contexto);
void SHA1Atualiza(SHA1Contexto& Contexto, const void* Dados, std::uint32_t Tamanho);
// Compresses the full block waiting in the context.
void SHA1Bloco(SHA1Contexto& Contexto);
void SHA1Finaliza(SHA1Contexto& Contexto, SHA1Resumo& Resumo);
// Digests the text's Windows-1252 bytes, one per character.
void SHA1Texto(const QString& Texto, SHA1Resumo& Resumo);
QString SHA1Hexa(const SHA1Resumo& Resumo);

// Radix-64 of the text's Windows-1252 bytes, alphabet 0-9 A-Z a-z + /, no padding.
QString CodificaRadix64(const QString& Texto);

// The program's reversible cipher. Modo "E" enciphers, "D" deciphers, any
// other mode gives empty text. The key is Chave followed by the installation's
// key part (setting "cipher/chave"); Aleatorio gives the first byte of "E"
// (0 to 255), by default a random one.
QString CriptografaTexto(const QString& Modo, const QString& Texto, const QString& Chave,
                         const std::function<int()>& Aleatorio = {});

} // namespace korva
