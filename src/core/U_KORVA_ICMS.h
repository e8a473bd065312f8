#pragma once

namespace korva {

// An inbound invoice item's share of the invoice's discount and accessory
// expenses, its ICMS base and its ICMS value; an untaxed item loses its rate
// and reduction. Arguments by reference are read and written.
void CalculaBaseICMSEntrada(double& Aliquota, double& Reducao, double& Base, double DescontosNota,
                            double ValorMercadoria, double TotalNota, double DespesasNota, double ValorFrete,
                            double ValorIPI, double TipoTributacao, double RateiaDiferenca, double& DescontoItem,
                            double& DespesasItem, double& ValorICMS, double AtualizaBase, double CalculaImposto,
                            double SequencialNotaEntrada, double SequencialItemEntrada, double NaoConsideraDesconto,
                            double TributacaoEspecial, double PercentualDiferido);

// Gives the item of highest value the rounding remainder of the shares, so
// that the items' shares add up to the invoice's totals.
void AjustaRateioItemEntrada(double& DescontoItem, double& DespesasItem, double ValorProduto, double DescontoNota,
                             double DespesasNota, double SequencialItemEntrada, double SequencialNotaEntrada);

} // namespace korva
