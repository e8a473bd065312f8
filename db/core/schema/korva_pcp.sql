CREATE INDEX IF NOT EXISTS ordem_transferencia_romaneio ON korva_pcp.ordem_transferencia (transf_romaneio);
