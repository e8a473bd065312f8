-- The two-area manual invoices: the item's own CFOP, the base reduction of a
-- tax situation and of an ICMS group entry.
ALTER TABLE korva_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(5,1);
ALTER TABLE korva_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS reducao_base_icms numeric(7,4);
ALTER TABLE korva_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS reducao numeric(7,4);
