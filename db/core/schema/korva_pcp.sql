-- Columns of the host's table korva_pcp.ordem_transferencia that core reads.
ALTER TABLE korva_pcp.ordem_transferencia ADD COLUMN IF NOT EXISTS transf_romaneio numeric;
CREATE INDEX IF NOT EXISTS ordem_transferencia_romaneio ON korva_pcp.ordem_transferencia (transf_romaneio);
