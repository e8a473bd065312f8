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
