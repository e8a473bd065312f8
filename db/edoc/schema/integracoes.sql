-- ---- Card sales of the e-document centre's send ----
-- The checkout's history of an order's card transactions: the invoicing
-- pre-authorisations (OPERACAO 'F') with their validity, value and status
-- (1 pending, 2 paid, 3 denied, 4 expired, 5 cancelled, 6 unfinished,
-- 7 authorised).
CREATE TABLE IF NOT EXISTS korva_ven.historico_transacao_cartao (
  id_historico_transacao_cartao numeric PRIMARY KEY,
  sequencial_pedido             numeric NOT NULL,
  operacao                      varchar(1),
  data                          timestamp(0) without time zone,
  vigencia_autorizacao          timestamp(0) without time zone,
  valor                         numeric(15,2),
  status                        numeric(2),
  -- ---- Card checkout: the order's card history and the reasons it shows ----
  -- Every event the checkout records: when it was written (data) and when it
  -- happened at the checkout (data_evento), the link's short address, and the
  -- card's brand and authorisation code of an invoicing query; motivo is the
  -- checkout's response code, explained by korva_ven.motivo_autorizacao_pagamento.
  data_evento         timestamp(0) without time zone,
  link_preautorizacao varchar(500),
  bandeira            varchar(60),
  codigo_autorizacao  varchar(60),
  motivo              varchar(10)
);
CREATE INDEX IF NOT EXISTS historico_transacao_cartao_pedido
  ON korva_ven.historico_transacao_cartao (sequencial_pedido, operacao);

-- Not in korva_nfe.nota_fiscal's CREATE TABLE: the view korva_nfe.vw_nfe2, made before, takes its columns by *.
ALTER TABLE korva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS supplier_pay_data_faturamento timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS supplier_pay_data_cancelada timestamp(0) without time zone;
-- The requests to the service, sent by the integration process in order.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_supplier_pay_solicitacao;
CREATE TABLE IF NOT EXISTS korva_ven.supplier_pay_solicitacao (
  id_supplier_pay_solicitacao numeric PRIMARY KEY,
  id_nota_fiscal              numeric NOT NULL,
  operacao                    varchar(20) NOT NULL,
  codigo_transacao            varchar(60),
  data_criacao                timestamp(0) without time zone,
  usuario_criacao             varchar(30),
  enviado                     numeric(1) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS supplier_pay_solicitacao_nota ON korva_ven.supplier_pay_solicitacao (id_nota_fiscal);
