#pragma once

#include <QHash>
#include <QString>

#include <initializer_list>
#include <utility>

// Accents and other characters a printer's charset may lack.
namespace korva {

// Each character of the table's keys turned into its value.
QString Translitera(const QString& Texto, const QHash<char16_t, char16_t>& Tabela);
// A table from groups: every character of a group's text goes to its one.
QHash<char16_t, char16_t> TabelaTransliteracao(std::initializer_list<std::pair<const char16_t*, char16_t>> Grupos);

// The Portuguese accented letters without their accents.
QString RemoveAcentos(const QString& Texto);

} // namespace korva
