-- Road freight bills (CTRC): the bill, its carried invoices, the cargo
-- natures and freight prices it reads, and what its lookups need.

CREATE INDEX IF NOT EXISTS propriedade_rural_entidade ON korva_pec.propriedade_rural (id_entidade);

-- The company's CT-e counter (korva_mat.gerar_numero_cte).
CREATE TABLE IF NOT EXISTS korva_mat.numero_cte (
  codigo_empresa numeric PRIMARY KEY REFERENCES korva_fis.empresa,
  ultimo_numero  numeric NOT NULL DEFAULT 0
);

-- ---- The freight bill ----
CREATE SEQUENCE IF NOT EXISTS korva_pec.sq_frete_ctrc;
CREATE SEQUENCE IF NOT EXISTS korva_pec.sq_frete_ctrc_nota;
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_nota_entrada START 900000;

-- The list reads a company's bills of some states over a period.
CREATE INDEX IF NOT EXISTS frete_ctrc_empresa_situacao
  ON korva_pec.frete_ctrc (codigo_empresa, situacao, data_emissao);
CREATE INDEX IF NOT EXISTS frete_ctrc_numero ON korva_pec.frete_ctrc (codigo_empresa, numero_ctrc);

-- The carried invoices' table takes the name of the bill's invoice index.
ALTER INDEX IF EXISTS korva_pec.frete_ctrc_nota RENAME TO frete_ctrc_nota_saida;
CREATE TABLE IF NOT EXISTS korva_pec.frete_ctrc_nota (
  id_frete_ctrc_nota       numeric PRIMARY KEY,
  id_frete_ctrc            numeric NOT NULL REFERENCES korva_pec.frete_ctrc ON DELETE CASCADE,
  modelo_nf                varchar(2) NOT NULL CHECK (modelo_nf IN ('55', '1A')),
  nota_fiscal_propria      numeric(1),
  sequencial_nota_saida    numeric,
  numero_documento         numeric,
  serie                    varchar(3),
  data_emissao             timestamp without time zone,
  codigo_natureza_operacao numeric,
  base_calculo_icms        numeric(15,2),
  valor_icms               numeric(15,2),
  base_calculo_icms_st     numeric(15,2),
  valor_icms_st            numeric(15,2),
  valor_produtos           numeric(15,2),
  valor_total_nf           numeric(15,2),
  chave_acesso_nfe         varchar(44)
);
CREATE INDEX IF NOT EXISTS frete_ctrc_nota_frete ON korva_pec.frete_ctrc_nota (id_frete_ctrc);
CREATE INDEX IF NOT EXISTS nota_fiscal_numero_documento ON korva_nfe.nota_fiscal (numero_documento);
