-- When a box's carcasses were slaughtered, as production labels it: the
-- receipts' traceability page names its day, the traceability export its date.
ALTER TABLE korva_pcp.lote_entrada ADD COLUMN IF NOT EXISTS data_abate timestamp(0) without time zone;
