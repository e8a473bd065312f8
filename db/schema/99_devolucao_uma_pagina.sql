-- The returned item's weight: the one-page return forms print it and value
-- an item sold by the kilogram by it.
ALTER TABLE korva_ven.devolucao_cliente_item
  ADD COLUMN IF NOT EXISTS peso numeric(15,3);
