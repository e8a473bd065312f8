-- ---- Authorised CT-e of a load list registered as received documents ----
-- "Resolve" writes one row per CT-e key before importing it as an inbound
-- invoice; the key's row is what keeps it from being tried twice.
ALTER TABLE korva_fis.mde_consultaretorno
  ADD COLUMN IF NOT EXISTS chave_importadamanual varchar(1) DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS webservice_retorno    varchar(4000),
  ADD COLUMN IF NOT EXISTS data_hora_criacao     timestamp(0) without time zone;
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_mdeconsultaretorno START WITH 1000000;
