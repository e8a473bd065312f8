-- Production planning: slaughter transfer orders that close a load list by
-- themselves (stand-in).
CREATE TABLE IF NOT EXISTS korva_pcp.ordem_transferencia (
  id_ordem_transferencia numeric PRIMARY KEY
);
ALTER TABLE korva_pcp.ordem_transferencia ADD COLUMN IF NOT EXISTS transf_romaneio numeric;
CREATE INDEX IF NOT EXISTS ordem_transferencia_romaneio ON korva_pcp.ordem_transferencia (transf_romaneio);
