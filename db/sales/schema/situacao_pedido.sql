-- The credit-analysis provider's logo, by the customer's analysis type.
ALTER TABLE korva_fin.tipo_analise_credito
  ADD COLUMN IF NOT EXISTS id_tipo_analise_credito numeric GENERATED ALWAYS AS (forma_analise_credito) STORED,
  ADD COLUMN IF NOT EXISTS supplier_logotipo bytea;
-- The chain's orders of a day: the branches of a head office.
CREATE INDEX IF NOT EXISTS cliente_cgc_matriz ON korva_fin.cliente (cgc_matriz);
CREATE INDEX IF NOT EXISTS ordem_transferencia_pedido ON korva_pcp.ordem_transferencia (transf_sequencial_pedido);
