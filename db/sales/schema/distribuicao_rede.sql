-- A chain order's distribution: one row per line, the same store in the same
-- column on every row of the order, the line's quantity for that store beside it.
DO $$
BEGIN
  FOR i IN 1..50 LOOP
    EXECUTE format('ALTER TABLE korva_ven.pedido_distribuicao_rede ADD COLUMN IF NOT EXISTS quantidade_%s numeric(15,3)', i);
  END LOOP;
END $$;
DROP INDEX IF EXISTS korva_ven.pedido_distribuicao_rede_item;
CREATE UNIQUE INDEX IF NOT EXISTS pedido_distribuicao_rede_item_uk ON korva_ven.pedido_distribuicao_rede (sequencial_item_pedido);
