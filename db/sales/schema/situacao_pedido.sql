-- The chain's orders of a day: the branches of a head office.
CREATE INDEX IF NOT EXISTS cliente_cgc_matriz ON korva_fin.cliente (cgc_matriz);
CREATE INDEX IF NOT EXISTS ordem_transferencia_pedido ON korva_pcp.ordem_transferencia (transf_sequencial_pedido);
