-- The manual invoices numbered before printing: a material managed by batch
-- and validity (its product observation asks for the packaging declaration),
-- the product's line.
ALTER TABLE korva_mat.material
  ADD COLUMN IF NOT EXISTS utiliza_lote_validade varchar(1);
CREATE OR REPLACE VIEW korva_mat.v_material AS
  SELECT m.codigo_material, m.utiliza_lote_validade FROM korva_mat.material m;
-- Columns of the host's table korva_ven.produto that billing reads.
ALTER TABLE korva_ven.produto
  ADD COLUMN IF NOT EXISTS sequencial_linha numeric;
