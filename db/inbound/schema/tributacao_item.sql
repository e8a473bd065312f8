-- The inbound item's CFOP, situations and PIS/COFINS fields.

-- A PIS/COFINS situation's own exclusions from the bases, copied into the
-- item that takes it (the fiscal registry's, written outside the module).
ALTER TABLE korva_fis.situacao_tributaria_pis_cofins
  ADD COLUMN IF NOT EXISTS possui_excecao_base_pis_cofins numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_icms_base_pis            numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_icms_base_cofins         numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis            numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins         numeric(1);

-- The presumed PIS/COFINS credit of a fiscal classification, in percent
-- (the fiscal registry's).
ALTER TABLE korva_fis.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS credito_presumido_pis_cofins numeric(9,4);

-- The credit rate of a tax observation (tax types 3 PIS and 4 COFINS), in percent.
ALTER TABLE korva_mat.observacao_imposto
  ADD COLUMN IF NOT EXISTS aliquota numeric(9,4);
CREATE INDEX IF NOT EXISTS observacao_imposto_natureza
  ON korva_mat.observacao_imposto (sequencial_natureza_operacao, codigo_tipo_imposto);
