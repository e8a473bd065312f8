#pragma once

#include <QString>

namespace korva::distribuicao_rede_sql {

// The chain distribution holds at most this many stores, one per column.
constexpr int kColunas = 50;

// The store column n (1..kColunas) of a distribution row, and its quantity;
// names only from the number, never from input.
QString colunaCliente(int n);
QString colunaQuantidade(int n);

// Each store of the order's distribution rows with its column
// (CODIGO_CLIENTE, COLUNA), in column order; porCliente narrows it to the
// bound CODIGO_CLIENTE.
QString LocalizaColuna(bool porCliente);

// One row per item of the order with its distribution row and the stores'
// names.
QString ItemDistribuicaoRede();
QString UpdateItemDistribuicaoRede();

// The stores of the chain of the order's customer, with their columns and
// blocking situation.
QString RedesLojas();

// Rows for the order's items that have none (no commit of its own).
QString InsereLinhasFaltantes();

} // namespace korva::distribuicao_rede_sql
