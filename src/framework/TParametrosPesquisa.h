#pragma once

#include "framework/pgStyle.h"

#include <QString>

namespace korva {

// The request of the multiple-selection search, consumed by each call: the
// dialog puts these defaults back after every call.
struct TParametrosPesquisa {
    QString Sql;
    // 1-based position of the field returned; with multiple selection it
    // counts the caller's columns after SEL.
    int ResultField = 1;
    // 1-based position of the field pre-selected for searching.
    int DefaultField = 2;
    // 1-based position of the pre-selected operator (3: "Contendo").
    int DefaultOperator = 3;
    // Name of the column holding the active flag (1 = active).
    QString nomeCampoAtivo;
    // Declared, not consulted: the dialog always shows the search panel.
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

} // namespace korva
