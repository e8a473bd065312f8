#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The text and number routines of the shared-routines unit U_KORVA (pure; the
// database routines of the unit are in U_KORVA.h).
namespace korva {

// Every occurrence of Antigo (exact case, left to right, no overlap) by Novo.
QString SubstituiTexto(const QString& Texto, const QString& Antigo, const QString& Novo);
// The lines of Texto, each trimmed, joined by one space.
QString UmaLinha(const QString& Texto);
// Texto without CR and LF, cut at every character of Separador.
QStringList SeparaTexto(const QString& Texto, const QString& Separador);
QString LimpaLeituraCheque(const QString& Texto);
QString NomeArquivoValido(const QString& Texto);
// "99.999.999/9999-99" and "999.999.999-99"; also written back into the
// argument. A text without digits raises EConvertError.
QString FormataCNPJ(QString& CNPJ);
QString FormataCPF(QString& CPF);
// Valor as a 4-decimal currency: its integer part, plus one when the fraction
// is 0.5 or more; a negative value keeps its integer part.
qint64 ArredondaInteiro(double Valor);
QString NomeMes(int Mes);
// SeVerdadeiro when Condicao converts to true, else SeFalso; a condition that
// does not convert to a Boolean raises.
QVariant IIf(const QVariant& Condicao, const QVariant& SeVerdadeiro, const QVariant& SeFalso);

} // namespace korva
