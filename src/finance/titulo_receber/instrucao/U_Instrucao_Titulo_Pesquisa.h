#pragma once

#include <QString>
#include <QStringList>

namespace korva {

// The title search's condition: the column quoted as the server spells it,
// the operator and, in :valor_pesquisa, the typed value (never in the text).
struct CondicaoTitulo {
    QString condicao; // empty: the operator is not one of the screen's
    QString valor;
};

// A column of the title list as the server spells it, in double quotes.
QString ColunaTitulo(const QString& Coluna);
// The screen's operators, in the list's order.
QStringList OperadoresPesquisaTitulo();
CondicaoTitulo CondicaoPesquisaTitulo(const QString& Coluna, const QString& Operador, const QString& Valor);

} // namespace korva
