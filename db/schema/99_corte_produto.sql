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
