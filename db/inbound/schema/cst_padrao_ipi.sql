-- The IPI code an entry nature proposes when it is chosen as an item's CFOP.
ALTER TABLE korva_mat.natureza_operacao ADD COLUMN IF NOT EXISTS cst_padrao_ipi varchar(3);
