-- ---- NF-e transmission, modes and contingency ----
-- The authorised XML the manager hands back, and the justification's date.
-- Not in korva_nfe.nota_fiscal's CREATE TABLE: the view korva_nfe.vw_nfe2, made before, takes its columns by *.
ALTER TABLE korva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS arquivo_nfe     text,
  ADD COLUMN IF NOT EXISTS especie         varchar(10),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao    timestamp(0) without time zone;

-- The documents a cargo manifest carries: one NF-e or one CT-e a row.
CREATE TABLE IF NOT EXISTS korva_fis.mdfe_documento (
  id_mdfe_documento numeric PRIMARY KEY,
  id_mdfe           numeric NOT NULL REFERENCES korva_fis.mdfe,
  id_nfe            numeric,
  id_cte            numeric,
  -- A carried document: MODELO_TIPO 1 CT-e, 2 paper CT, 3 NF-e, 4 paper NF.
  modelo_tipo                  numeric(1),
  municipio_descarregamento_id numeric,
  chave_acesso                 varchar(44),
  numero                       numeric,
  serie                        varchar(3),
  data_emissao                 timestamp(0) without time zone,
  valor_total_carga            numeric(15,2),
  emitente_cnpj                varchar(14),
  emitente_pin_suframa         varchar(9),
  destinatario_id_entidade     numeric
);
CREATE INDEX IF NOT EXISTS mdfe_documento_nfe ON korva_fis.mdfe_documento (id_nfe);
CREATE INDEX IF NOT EXISTS mdfe_documento_cte ON korva_fis.mdfe_documento (id_cte);
-- The EPEC count and list: documents in contingency waiting for the authority.
CREATE INDEX IF NOT EXISTS nota_fiscal_forma_situacao ON korva_nfe.nota_fiscal (forma_emissao, situacao);
