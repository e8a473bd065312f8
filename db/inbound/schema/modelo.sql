-- The document model's defaults and series format, and the reversal
-- category, read by the inbound-invoice detail's model and series exits.
ALTER TABLE korva_fis.modelo_documento_efd
  ADD COLUMN IF NOT EXISTS especie_padrao varchar(5),
  ADD COLUMN IF NOT EXISTS serie_padrao   varchar(3),
  ADD COLUMN IF NOT EXISTS formato_serie  varchar(20);
