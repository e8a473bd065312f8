-- ---- NF-e transmission, modes and contingency ----
-- The authorised XML the manager hands back, and the justification's date.
ALTER TABLE korva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS arquivo_nfe     text,
  ADD COLUMN IF NOT EXISTS especie         varchar(10),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao    timestamp(0) without time zone;

-- Whether the company may switch its NF-e and CT-e to FS-DA (1 when null).
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS permite_contigencia_fsda numeric(1);

-- The documents a cargo manifest carries: one NF-e or one CT-e a row.
CREATE TABLE IF NOT EXISTS korva_fis.mdfe_documento (
  id_mdfe_documento numeric PRIMARY KEY,
  id_mdfe           numeric NOT NULL REFERENCES korva_fis.mdfe,
  id_nfe            numeric,
  id_cte            numeric
);
CREATE INDEX IF NOT EXISTS mdfe_documento_nfe ON korva_fis.mdfe_documento (id_nfe);
CREATE INDEX IF NOT EXISTS mdfe_documento_cte ON korva_fis.mdfe_documento (id_cte);
-- The EPEC count and list: documents in contingency waiting for the authority.
CREATE INDEX IF NOT EXISTS nota_fiscal_forma_situacao ON korva_nfe.nota_fiscal (forma_emissao, situacao);
