-- Fixed assets made from inbound items, their categories, brands, models and
-- places, the items' CIAP credit parcels and the batches' extra data.
ALTER TABLE korva_fis.bem
  ADD COLUMN IF NOT EXISTS codigo_empresa              numeric,
  ADD COLUMN IF NOT EXISTS complemento                 varchar(200),
  ADD COLUMN IF NOT EXISTS id_categoria                numeric,
  ADD COLUMN IF NOT EXISTS id_marca_bem                numeric,
  ADD COLUMN IF NOT EXISTS id_modelo_bem               numeric,
  ADD COLUMN IF NOT EXISTS numero_serie                varchar(200),
  ADD COLUMN IF NOT EXISTS valor_aquisicao             numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_base_depreciacao      numeric(15,2),
  ADD COLUMN IF NOT EXISTS vida_util                   numeric,
  ADD COLUMN IF NOT EXISTS taxa_depreciacao            numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_depreciacao_acumulada numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_local                    numeric,
  ADD COLUMN IF NOT EXISTS responsavel                 varchar(200),
  ADD COLUMN IF NOT EXISTS observacao_local            varchar(200),
  ADD COLUMN IF NOT EXISTS valor_base_ciap             numeric(15,2),
  ADD COLUMN IF NOT EXISTS credita_pis                 numeric,
  ADD COLUMN IF NOT EXISTS aliquota_pis                numeric(9,4),
  ADD COLUMN IF NOT EXISTS credita_cofins              numeric,
  ADD COLUMN IF NOT EXISTS aliquota_cofins             numeric(9,4),
  ADD COLUMN IF NOT EXISTS numero_parcela_ciap         numeric,
  ADD COLUMN IF NOT EXISTS valor_original_ciap         numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_agregado                 numeric,
  ADD COLUMN IF NOT EXISTS data_aquisicao              date,
  ADD COLUMN IF NOT EXISTS data_baixa                  date;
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

-- A batch's expiry, the maker's batch number and three free texts; a batch of
-- another entry handed to an item with a quantity of its own.
ALTER TABLE korva_mat.lote_validade
  ADD COLUMN IF NOT EXISTS data_validade             date,
  ADD COLUMN IF NOT EXISTS numero_lote_fabrica       varchar(60),
  ADD COLUMN IF NOT EXISTS documento                 varchar(60),
  ADD COLUMN IF NOT EXISTS referencia                varchar(60),
  ADD COLUMN IF NOT EXISTS referencia2               varchar(60),
  ADD COLUMN IF NOT EXISTS id_item_compra            numeric,
  ADD COLUMN IF NOT EXISTS id_devolucao_cliente_item numeric;
CREATE TABLE IF NOT EXISTS korva_mat.lote_validade_transferencia (
  id_lote_validade        numeric NOT NULL REFERENCES korva_mat.lote_validade,
  sequencial_item_entrada numeric NOT NULL,
  quantidade              numeric(15,4),
  PRIMARY KEY (id_lote_validade, sequencial_item_entrada)
);
CREATE INDEX IF NOT EXISTS lote_validade_transferencia_item
  ON korva_mat.lote_validade_transferencia (sequencial_item_entrada);
