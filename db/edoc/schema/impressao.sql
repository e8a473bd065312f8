ALTER TABLE korva_fis.mdfe ADD COLUMN IF NOT EXISTS informacao_complementar varchar(4000);
