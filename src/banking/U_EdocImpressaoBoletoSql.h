#pragma once

#include <QString>

// The SQL texts of the boleto service (U_EdocImpressaoBoleto).
namespace korva::boleto_sql {

// The two title texts, with their optional blocks CRITERIO-00 (titles of
// selection key 10) and CRITERIO-01 (invoices of key 9) active.
QString BoletoLaser();
QString BoletoAvulso();
// The laser text as the invoicing prints read it (both blocks to be switched
// off; they add the invoices to the outer select, whose alias is t): the
// title value by its index at DATA_BASE for OPCAO_VALOR 0 and the titles of
// BANCO only (0: every bank); the marchant one takes the invoice number as
// document and the invoice total as value.
QString BoletoFaturamento();
QString BoletoFaturamentoMarchant();

extern const QString AgenciaBoleto;
extern const QString DadosCedente;
extern const QString Parametros;
extern const QString ParametrosFinanceiro;
extern const QString ObservacaoBanco;
extern const QString ObservacaoBancoFaturamento;
extern const QString NumeroNota;
extern const QString NumeroPedido;
extern const QString ClienteAgente;
extern const QString GeraNossoNumero;
// The boleto e-mail.
extern const QString DadosEmail;
extern const QString EmailsEntidade;

} // namespace korva::boleto_sql
