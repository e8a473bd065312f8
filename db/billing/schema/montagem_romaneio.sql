CREATE INDEX IF NOT EXISTS pedido_disponivel_romaneio
  ON korva_ven.pedido (codigo_empresa, data_emissao) WHERE sequencial_romaneio IS NULL;
