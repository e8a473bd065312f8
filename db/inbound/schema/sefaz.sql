-- Whether a typed NF-e key of an inbound invoice of the company is checked at
-- SEFAZ through the XML-storage service (0 or null: not checked); set by the
-- company's materials parameters.
ALTER TABLE korva_mat.nota_entrada_parametros
  ADD COLUMN IF NOT EXISTS consulta_chave_acesso_sefaz numeric(1) DEFAULT 0;
