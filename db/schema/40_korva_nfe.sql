CREATE TABLE korva_nfe.parametros (
  codigo_empresa numeric PRIMARY KEY REFERENCES korva_fis.empresa
);

-- Electronic invoices: SITUACAO 'A' authorised; FORMA_EMISSAO 1 normal emission.
CREATE TABLE korva_nfe.nota_fiscal (
  id_nota_fiscal numeric PRIMARY KEY,
  situacao       varchar(1),
  forma_emissao  numeric(1)
);

-- ---- Load-list billing ----
ALTER TABLE korva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric,
  ADD COLUMN IF NOT EXISTS chave_acesso   varchar(44);

-- ---- Invoicing run ----
CREATE SEQUENCE IF NOT EXISTS korva_nfe.sq_nota_fiscal;
ALTER TABLE korva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS linha_digitavel varchar(4000);

-- ---- Checks before invoicing ----
-- The company's CNPJ and its account at the document manager.
ALTER TABLE korva_nfe.parametros
  ADD COLUMN IF NOT EXISTS cgc          varchar(20),
  ADD COLUMN IF NOT EXISTS edoc_host    varchar(200),
  ADD COLUMN IF NOT EXISTS edoc_porta   numeric,
  ADD COLUMN IF NOT EXISTS edoc_grupo   varchar(100),
  ADD COLUMN IF NOT EXISTS edoc_usuario varchar(100),
  ADD COLUMN IF NOT EXISTS edoc_senha   varchar(100);
