#pragma once

#include <QString>
#include <QStringList>

namespace korva::pedido_sql {

// The order list (MainTable): the region branch and the sales-team branch,
// with their markers, under the outer level with the totals and the
// situation.
QString ListaPedidos();
// The period's condition on the chosen date's own column (0: emission,
// 1: invoicing), so that its index serves: what replaces /*FILTRO_DATA*/.
QString CondicaoPeriodo(int tipoData);
// The items of the listed orders (the grid's detail level).
QString ItemPedido();

// The write statements of the order header record.
QStringList InsertPedido();
QStringList ModifyPedido();
QStringList DeletePedido();

// The order's observations and their modify statement.
QString Observacoes();
QStringList ModifyObservacoes();

QString Empresa();
QString Parametros();
QString VerificaPermissao();
QString Funcionario();

// The customer's latest block-history row (:CLIENTE): its TIPO.
QString UltimoBloqueioCliente();
// The header's customer search over the agents' links; the caller appends
// its conditions and the order.
QString PesquisaClientes();
// The condition of an agent's links not removed; the agent's number follows.
QString VinculoAtivoDoRepresentante();
// The print's orders: the list's projection over every company and date, no
// parameters, each branch ending in /*FILTRO*/, with the print's own texts.
QString PedidosImpressao();

// The header's situation of one order (:SEQUENCIAL_PEDIDO; none for keys of
// 0 or less or without price table): SITUACAO_PED, SITUACAO_PEDIDO and
// CONDICAO_PEDIDO by the header's rule.
QString BuscaSituacao();
// The customer's credit record, direct and from the replicated history.
QString CreditoCliente();
QString CreditoClienteRPL();
// The value of the customer's (or its chain's) other orders of a day.
QString PedidosDia();

} // namespace korva::pedido_sql
