-- ---- Delivery receipts of the e-document centre ----
-- The volumes of an NF-e item: a receipt's amount is the weight times the
-- price for items sold by KG, the volumes times the price for the others.
-- Not in korva_nfe.item_nota_fiscal's CREATE TABLE: the view korva_nfe.vw_item_nfe2, made before, takes its columns by *.
ALTER TABLE korva_nfe.item_nota_fiscal
  ADD COLUMN IF NOT EXISTS volumes numeric(15,3);
