-- Columns of the host's table korva_fis.situacao_tributaria that billing reads.
ALTER TABLE korva_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS reducao_base_icms numeric(7,4);
-- Columns of the host's table korva_ven.item_grupo_icms that billing reads.
ALTER TABLE korva_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS reducao numeric(7,4);
