#pragma once

#include <QString>

// The SQL texts of the boleto service (U_EdocImpressaoBoleto).
namespace korva::boleto_sql {

// The two title texts, with their optional blocks CRITERIO-00 (titles of
// selection key 10) and CRITERIO-01 (invoices of key 9) active.
QString BoletoLaser();
QString BoletoAvulso();

extern const QString AgenciaBoleto;
extern const QString DadosCedente;
extern const QString Parametros;
extern const QString ParametrosFinanceiro;
extern const QString ObservacaoBanco;
extern const QString NumeroNota;
extern const QString NumeroPedido;
extern const QString ClienteAgente;
extern const QString GeraNossoNumero;
// The boleto e-mail.
extern const QString DadosEmail;
extern const QString EmailsEntidade;

} // namespace korva::boleto_sql
