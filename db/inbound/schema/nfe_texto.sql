-- ---- NF-e text-layout export ----
-- The text of each invoice as last written for the outside NF-e emitter, and
-- what the export reads that the invoicing does not keep elsewhere.

-- One text per invoice: exporting it again replaces it.
ALTER TABLE korva_mat.arquivo_texto_nfe DROP COLUMN IF EXISTS id_arquivo_texto_nfe;
DROP INDEX IF EXISTS korva_mat.arquivo_texto_nfe_nota;
DELETE FROM korva_mat.arquivo_texto_nfe WHERE sequencial_nota_saida IS NULL;
ALTER TABLE korva_mat.arquivo_texto_nfe ADD PRIMARY KEY (sequencial_nota_saida);

CREATE TABLE IF NOT EXISTS korva_mat.arquivo_texto_nfe_entrada (
  sequencial_nota_entrada numeric PRIMARY KEY,
  nfe                     text,
  data_criacao            timestamp(0) without time zone,
  usuario_criacao         varchar(30)
);

CREATE TABLE IF NOT EXISTS korva_mat.tributacao_entrada (
  id_tributacao_entrada   numeric PRIMARY KEY,
  sequencial_nota_entrada numeric NOT NULL,
  codigo_tipo_imposto     numeric,
  codigo_tipo_tributacao  numeric,
  base_calculo            numeric(15,2),
  aliquota                numeric(7,4),
  imposto_creditado       numeric(15,2),
  codigo_natureza_operacao numeric,
  observacoes              varchar(200),
  -- Rows generated from the items are "A", rows typed by hand "M".
  origem               varchar(1),
  diferencial_aliquota numeric(9,4),
  -- Tax rows of an inbound invoice: the generated and typed ICMS/IPI/PIS/COFINS/ISS
  -- lines, the other taxes and withholdings, and the assessments that close them.
  reducao_base_icms          numeric(9,4),
  imposto_calculado          numeric(15,2),
  id_tributacao_base         numeric,
  aliquota_icms_corresp      numeric(7,4),
  destacado                  numeric(1),
  id_tipo_retencao_irrf      numeric,
  liberado_imposto_creditado numeric(1)
);
CREATE INDEX IF NOT EXISTS tributacao_entrada_nota ON korva_mat.tributacao_entrada (sequencial_nota_entrada);
