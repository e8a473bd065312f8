-- Product cuts of order lines: what was cut, by whom and why, what has been
-- reclaimed into another order since, and when a cut was given up.
ALTER TABLE korva_ven.item_pedido
  ADD COLUMN IF NOT EXISTS quantidade_resgatada numeric(15,3),
  ADD COLUMN IF NOT EXISTS data_corte           timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS usuario_corte        varchar(30),
  ADD COLUMN IF NOT EXISTS justificativa_corte  varchar(100),
  ADD COLUMN IF NOT EXISTS data_descarte        timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS usuario_descarte     varchar(30);
-- The cuts still pending, the only ones the cut list reads.
CREATE INDEX IF NOT EXISTS item_pedido_corte_pendente ON korva_ven.item_pedido (sequencial_pedido)
  WHERE quantidade_corte > 0 AND data_descarte IS NULL AND usuario_descarte IS NULL;
-- The stock of a product takes off what the company's open orders still owe:
-- a few among the invoiced history. The planner knows how few only from the
-- statistics of the situation as the stock reads it.
CREATE INDEX IF NOT EXISTS pedido_aberto ON korva_ven.pedido (codigo_empresa)
  WHERE coalesce(situacao, 'A') NOT IN ('C', 'F');
CREATE STATISTICS IF NOT EXISTS korva_ven.pedido_situacao_aberta ON (coalesce(situacao, 'A')) FROM korva_ven.pedido;
