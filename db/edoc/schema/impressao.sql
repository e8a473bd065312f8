-- Not in korva_fis.mdfe's CREATE TABLE: the view korva_fis.v_mdfe, made before, takes its columns by *.
ALTER TABLE korva_fis.mdfe ADD COLUMN IF NOT EXISTS informacao_complementar varchar(4000);
