CREATE INDEX IF NOT EXISTS bem_empresa_codigo ON korva_fis.bem (codigo_empresa, codigo_bem);
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_bem START 900000;

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_item_entrada_bem START 900000;
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_localizacao_bem START 900000;

-- An item's CIAP parcels: the ICMS credit of its assets month by month.
CREATE TABLE IF NOT EXISTS korva_mat.item_entrada_bem_ciap (
  id_item_entrada_bem_ciap numeric PRIMARY KEY,
  sequencial_item_entrada  numeric NOT NULL,
  numero_parcela           numeric NOT NULL,
  valor                    numeric(15,4),
  UNIQUE (sequencial_item_entrada, numero_parcela)
);
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_item_entrada_bem_ciap START 900000;

CREATE TABLE IF NOT EXISTS korva_mat.lote_validade_transferencia (
  id_lote_validade        numeric NOT NULL REFERENCES korva_mat.lote_validade,
  sequencial_item_entrada numeric NOT NULL,
  quantidade              numeric(15,4),
  PRIMARY KEY (id_lote_validade, sequencial_item_entrada)
);
CREATE INDEX IF NOT EXISTS lote_validade_transferencia_item
  ON korva_mat.lote_validade_transferencia (sequencial_item_entrada);
