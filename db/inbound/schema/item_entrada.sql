CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_item_entrada START 900000;

-- Fixed assets (the item screen makes them from the items it posts): an
-- item may be aggregated to one by its code.
CREATE TABLE IF NOT EXISTS korva_fis.bem (
  id_bem     numeric PRIMARY KEY,
  codigo_bem numeric UNIQUE,
  descricao  varchar(200),
  -- The assets an item made, and the cost object each stands at.
  sequencial_item_entrada numeric,
  codigo_objeto_custo     numeric,
  -- Fixed assets made from inbound items, their categories, brands, models and
  -- places, the items' CIAP credit parcels and the batches' extra data.
  codigo_empresa              numeric,
  complemento                 varchar(200),
  id_categoria                numeric,
  id_marca_bem                numeric,
  id_modelo_bem               numeric,
  numero_serie                varchar(200),
  valor_aquisicao             numeric(15,2),
  valor_base_depreciacao      numeric(15,2),
  vida_util                   numeric,
  taxa_depreciacao            numeric(9,4),
  valor_depreciacao_acumulada numeric(15,2),
  id_local                    numeric,
  responsavel                 varchar(200),
  observacao_local            varchar(200),
  valor_base_ciap             numeric(15,2),
  credita_pis                 numeric,
  aliquota_pis                numeric(9,4),
  credita_cofins              numeric,
  aliquota_cofins             numeric(9,4),
  numero_parcela_ciap         numeric,
  valor_original_ciap         numeric(15,2),
  id_agregado                 numeric,
  data_aquisicao              date,
  data_baixa                  date
);

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_tributacao_entrada START 900000;

-- Dependent rows of an item, removed with it.
CREATE TABLE IF NOT EXISTS korva_mat.lote_validade (
  id_lote_validade        numeric PRIMARY KEY,
  sequencial_item_entrada numeric NOT NULL,
  quantidade              numeric(15,4),
  etiqueta_impressa       numeric(1),
  -- An item's batches: the product, quantity and unit of each.
  sequencial_produto    numeric,
  codigo_unidade_medida varchar(5),
  -- A batch's expiry, the maker's batch number and three free texts; a batch of
  -- another entry handed to an item with a quantity of its own.
  data_validade             date,
  numero_lote_fabrica       varchar(60),
  documento                 varchar(60),
  referencia                varchar(60),
  referencia2               varchar(60),
  id_item_compra            numeric,
  id_devolucao_cliente_item numeric
);
CREATE INDEX IF NOT EXISTS lote_validade_item ON korva_mat.lote_validade (sequencial_item_entrada);
CREATE TABLE IF NOT EXISTS korva_mat.conta_corrente_estoque_ajuste (
  id_conta_corrente_estoque_ajuste numeric PRIMARY KEY,
  codigo_material                  numeric NOT NULL,
  sequencial_nota_entrada          numeric NOT NULL,
  quantidade                       numeric(15,4)
);
CREATE INDEX IF NOT EXISTS conta_corrente_estoque_ajuste_nota
  ON korva_mat.conta_corrente_estoque_ajuste (sequencial_nota_entrada, codigo_material);
CREATE TABLE IF NOT EXISTS korva_mat.item_entrada_adicao (
  id_item_entrada_adicao  numeric PRIMARY KEY,
  sequencial_item_entrada numeric NOT NULL,
  -- An addition of the import declaration: its number (three characters) and
  -- the manufacturer's entity are required.
  numero_adicao     varchar(3) NOT NULL,
  codigo_fabricante numeric NOT NULL,
  desconto          numeric(15,2)
);
CREATE INDEX IF NOT EXISTS item_entrada_adicao_item ON korva_mat.item_entrada_adicao (sequencial_item_entrada);
CREATE TABLE IF NOT EXISTS korva_mat.item_entrada_bem (
  id_item_entrada_bem     numeric PRIMARY KEY,
  sequencial_item_entrada numeric NOT NULL,
  -- An item's serial and plate rows, each of one asset.
  id_bem                numeric,
  numero_serie          varchar(200),
  numero_placa_registro varchar(200)
);
CREATE INDEX IF NOT EXISTS item_entrada_bem_item ON korva_mat.item_entrada_bem (sequencial_item_entrada);
CREATE TABLE IF NOT EXISTS korva_fis.localizacao_bem (
  id_localizacao_bem      numeric PRIMARY KEY,
  sequencial_item_entrada numeric,
  -- Where an item's assets stand: a cost object for so many of them.
  codigo_objeto_custo numeric,
  quantidade          numeric(15,4)
);
CREATE INDEX IF NOT EXISTS localizacao_bem_item ON korva_fis.localizacao_bem (sequencial_item_entrada);

-- The fiscal books' split of an item's ICMS and IPI: exempt and other values
-- by the kind of the item's situation (2 exempt, 3 other).
CREATE OR REPLACE VIEW korva_fis.v_nota_entrada_icms AS
SELECT i.sequencial_item_entrada id_item_nota,
       CASE WHEN st.codigo_tipo_tributacao = 2 THEN i.valor_total ELSE 0 END valor_icms_isentas,
       CASE WHEN st.codigo_tipo_tributacao = 3 THEN i.valor_total ELSE 0 END valor_icms_outras,
       CASE WHEN sti.codigo_tipo_tributacao = 2 THEN i.valor_total ELSE 0 END valor_ipi_isentas,
       CASE WHEN sti.codigo_tipo_tributacao = 3 THEN i.valor_total ELSE 0 END valor_ipi_outras
  FROM korva_mat.item_entrada i
  LEFT JOIN korva_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.codigo_situacao_tributaria
  LEFT JOIN korva_fis.situacao_tributaria_ipi sti ON sti.codigo_situacao_ipi = i.situacao_tributaria_ipi;

-- The PIS/COFINS credit of an item: all of it on the domestic market.
CREATE OR REPLACE VIEW korva_fis.v_nota_entrada_pis_cofins AS
SELECT i.sequencial_item_entrada id_item_nota,
       coalesce(i.valor_pis_nfe, 0) valor_pis_mi, 0::numeric valor_pis_nt, 0::numeric valor_pis_ex,
       coalesce(i.valor_cofins_nfe, 0) valor_cofins_mi, 0::numeric valor_cofins_nt, 0::numeric valor_cofins_ex,
       coalesce(i.base_calculo_pis, 0) base_pis_mi, 0::numeric base_pis_nt, 0::numeric base_pis_ex,
       coalesce(i.base_calculo_cofins, 0) base_cofins_mi, 0::numeric base_cofins_nt, 0::numeric base_cofins_ex
  FROM korva_mat.item_entrada i
 WHERE coalesce(i.credita_pis, 0) = 1 OR coalesce(i.credita_cofins, 0) = 1;

-- A supplier's own codes of a material.
CREATE TABLE IF NOT EXISTS korva_mat.material_fornecedor (
  codigo_material            numeric NOT NULL,
  codigo_fornecedor          numeric NOT NULL,
  codigo_material_fornecedor varchar(60) NOT NULL,
  PRIMARY KEY (codigo_material, codigo_fornecedor, codigo_material_fornecedor),
  sequencial_material_fornecedor numeric,
  descricao                      varchar(120),
  codigo_unidade_medida          varchar(6)
);

-- An item's cost-object shares, by invoice, material and warehouse.
CREATE TABLE IF NOT EXISTS korva_mat.objeto_custo_item_entrada (
  id_objeto_custo_item_entrada numeric PRIMARY KEY,
  sequencial_nota_entrada      numeric NOT NULL,
  codigo_material              numeric NOT NULL,
  codigo_almoxarifado          numeric NOT NULL,
  codigo_objeto_custo          numeric,
  valor                        numeric(15,2),
  quantidade_os_manutencao     numeric(15,4),
  -- The asset an item's cost-object share charges (the item screen's
  -- distribution writes it).
  id_bem numeric REFERENCES korva_fis.bem,
  -- The commitment of an item's cost-object share (the item screen's
  -- distribution): a line of the invoice's distribution with it is changed there.
  codigo_empenho numeric,
  quantidade_combustivel       numeric(15,4),
  km_atual                     numeric(15),
  num_os_manutencao_industrial numeric,
  num_os_frotas                numeric
);
CREATE INDEX IF NOT EXISTS objeto_custo_item_entrada_item
  ON korva_mat.objeto_custo_item_entrada (sequencial_nota_entrada, codigo_material, codigo_almoxarifado);
