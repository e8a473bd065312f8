-- ---- Stored-number forms with pages of their own (TeboRuvi) ----
-- The item's ICMS base: a sale to a public body prints the ICMS its rule's
-- reduction takes off it.
ALTER TABLE korva_mat.item_saida_produto ADD COLUMN IF NOT EXISTS base_calculo numeric(15,2);
