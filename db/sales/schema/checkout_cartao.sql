-- ---- Card checkout: the order's card history and the reasons it shows ----
-- Every event the checkout records: when it was written (data) and when it
-- happened at the checkout (data_evento), the link's short address, and the
-- card's brand and authorisation code of an invoicing query; motivo is the
-- checkout's response code, explained by korva_ven.motivo_autorizacao_pagamento.
ALTER TABLE korva_ven.historico_transacao_cartao
  ADD COLUMN IF NOT EXISTS data_evento         timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS link_preautorizacao varchar(500),
  ADD COLUMN IF NOT EXISTS bandeira            varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_autorizacao  varchar(60),
  ADD COLUMN IF NOT EXISTS motivo              varchar(10);
-- One order's history in the screen's order.
CREATE INDEX IF NOT EXISTS historico_transacao_cartao_data
  ON korva_ven.historico_transacao_cartao (sequencial_pedido, data, data_evento);

