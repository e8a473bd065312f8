-- ---- Delivery receipts of the e-document centre ----
-- The volumes of an NF-e item: a receipt's amount is the weight times the
-- price for items sold by KG, the volumes times the price for the others.
ALTER TABLE korva_nfe.item_nota_fiscal
  ADD COLUMN IF NOT EXISTS volumes numeric(15,3);
