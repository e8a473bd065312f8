-- The slaughter day of a box's carcasses, as production labels it: the lot
-- the delivery receipts' traceability page names.
ALTER TABLE korva_pcp.lote_entrada ADD COLUMN IF NOT EXISTS data_abate date;
