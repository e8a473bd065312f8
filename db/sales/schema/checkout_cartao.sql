-- One order's history in the screen's order.
CREATE INDEX IF NOT EXISTS historico_transacao_cartao_data
  ON korva_ven.historico_transacao_cartao (sequencial_pedido, data, data_evento);

