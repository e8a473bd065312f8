-- ---- NF-e numbers: one register across outbound and own-issued inbound invoices ----
-- One NF-e number per company, species and series, whatever table holds the
-- document: the run's and the manual outbound invoices (NOTA_SAIDA) and the
-- inbound invoices the firm issues itself (returns, own entries). Each number
-- a document carries has one row here, written by the documents' own
-- triggers (korva_mat.registra_numero_nota_*), so the key makes a repeat
-- impossible across the tables and the counters read one index.
CREATE TABLE korva_mat.numero_nota_fiscal (
  codigo_empresa numeric     NOT NULL,
  especie        varchar(5)  NOT NULL, -- korva_mat.especie_numeracao: one spelling
  serie          varchar(3)  NOT NULL,
  numero         numeric     NOT NULL,
  tabela         char(1)     NOT NULL CHECK (tabela IN ('S', 'E')), -- S: NOTA_SAIDA, E: NOTA_ENTRADA
  sequencial     numeric     NOT NULL,
  CONSTRAINT numero_nota_fiscal_pk PRIMARY KEY (codigo_empresa, especie, serie, numero),
  CONSTRAINT numero_nota_fiscal_documento UNIQUE (tabela, sequencial)
);
