-- The cuts still pending, the only ones the cut list reads.
CREATE INDEX IF NOT EXISTS item_pedido_corte_pendente ON korva_ven.item_pedido (sequencial_pedido)
  WHERE quantidade_corte > 0 AND data_descarte IS NULL AND usuario_descarte IS NULL;
-- The stock of a product takes off what the company's open orders still owe:
-- a few among the invoiced history. The planner knows how few only from the
-- statistics of the situation as the stock reads it.
CREATE INDEX IF NOT EXISTS pedido_aberto ON korva_ven.pedido (codigo_empresa)
  WHERE coalesce(situacao, 'A') NOT IN ('C', 'F');
CREATE STATISTICS IF NOT EXISTS korva_ven.pedido_situacao_aberta ON (coalesce(situacao, 'A')) FROM korva_ven.pedido;
