-- ---- Payable title: occurrences ----
-- An occurrence row as the detail records it: the observation, the moment of
-- creation (the delete order of title-changing kinds), and the inbound
-- invoice and origin of rows written by the invoice's due-date rules.
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_historico_ocorrencia;
-- Occurrences written by the logistics screen, which alone removes them.
CREATE TABLE IF NOT EXISTS korva_fin.ocorrencia_logistica (
  id_ocorrencia_logistica numeric PRIMARY KEY,
  id_historico_ocorrencia numeric NOT NULL REFERENCES korva_fin.historico_ocorrencia ON DELETE CASCADE,
  descricao               varchar(100)
);
CREATE INDEX IF NOT EXISTS ocorrencia_logistica_historico ON korva_fin.ocorrencia_logistica (id_historico_ocorrencia);
