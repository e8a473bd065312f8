-- Composite rows of an inbound item: a component of the item's material put
-- into stock on its own stock account. They are the stock module's; the
-- detail only asks whether an invoice holds any before posting its
-- reclassification.
ALTER TABLE korva_mat.item_entrada_composto
  ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric,
  ADD COLUMN IF NOT EXISTS sequencial_estoque      numeric;
CREATE INDEX IF NOT EXISTS item_entrada_composto_item ON korva_mat.item_entrada_composto (sequencial_item_entrada);

