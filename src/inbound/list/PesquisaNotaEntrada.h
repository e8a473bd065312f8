#pragma once

#include <QString>
#include <QVariant>

namespace korva {

// The inbound-invoice list's search line turned into a predicate: the text
// names a column and an operator of fixed tables only; the typed value goes
// in the parameter VALOR_PESQUISA.
struct PredicadoNotaEntrada {
    // Empty: no predicate (the trimmed text is empty).
    QString condicao;
    QVariant valor;
    // False when a number field holds something else than a number.
    bool valido = true;
};

// aba: 0 "Notas de Entrada", 1 "Importação XML", 2 "Multi CTe"; campo: 0
// "Documento", 1 "Chave de Acesso", 2 "Código Emitente", 3 "CPF/CNPJ
// Emitente", 4 "Nome Emitente"; operador: 0 "Contendo", 1 "Iniciado", 2
// "Finalizado", 3 "=", 4 "<", 5 "<=", 6 ">", 7 ">=", 8 "<>". A typed "%" or
// "_" stays a wildcard under the three LIKE operators.
PredicadoNotaEntrada MontaPredicadoNotaEntrada(int aba, int campo, int operador, const QString& texto);

// The captions of the fields, by campo.
QString CampoPesquisaNotaEntrada(int campo);

} // namespace korva
