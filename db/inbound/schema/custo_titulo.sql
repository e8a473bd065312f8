-- The cost object a company's inbound titles are charged to when they are
-- stored as they are made (the company register writes it).
-- Not in korva_fis.empresa's CREATE TABLE: the view korva_nfe.vw_nfe2, made before, takes its columns by *.
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric REFERENCES korva_ger.objeto_custo;
