#pragma once

#include <QString>
#include <QVariant>

namespace korva {

// The condition of the order list's typed search: the marker it replaces,
// the condition text (column and operator only: the typed value goes in the
// parameter VALOR_PESQUISA) and the value to bind.
struct CondicaoPesquisa {
    QString marcador;
    QString condicao;
    QVariant valor;
    // False for a number field whose text is not a number.
    bool valido = true;
};

// campo: the field combo's item (0 "Número Pedido" ... 6 "Região de Venda");
// operador: the operator combo's item (0 "Iniciado" ... 8 "<>"); texto: the
// typed text, trimmed. No condition (empty marker) for an empty text and for
// region 0 ("< Todas >").
CondicaoPesquisa MontaCondicaoPesquisa(int campo, int operador, const QString& texto);

} // namespace korva
