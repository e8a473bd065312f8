-- The inbound item's CFOP, situations and PIS/COFINS fields.

CREATE INDEX IF NOT EXISTS observacao_imposto_natureza
  ON korva_mat.observacao_imposto (sequencial_natureza_operacao, codigo_tipo_imposto);
