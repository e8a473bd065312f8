-- Items of an inbound invoice as the detail screen lists, posts and deletes
-- them, the tax rows generated from them and what the deletion removes.
ALTER TABLE korva_mat.item_entrada
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric,
  ADD COLUMN IF NOT EXISTS codigo_material numeric,
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS utilizacao varchar(200),
  ADD COLUMN IF NOT EXISTS icms numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_icms_nfe numeric(9,4),
  ADD COLUMN IF NOT EXISTS ipi numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_ipi_nfe numeric(9,4),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_conferida numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario numeric(21,10),
  ADD COLUMN IF NOT EXISTS percentual_desconto numeric(9,4),
  ADD COLUMN IF NOT EXISTS percentual_acrescimo numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_desconto numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_acrescimo numeric(15,2),
  ADD COLUMN IF NOT EXISTS reducao_icms numeric(9,4),
  ADD COLUMN IF NOT EXISTS credita_icms numeric,
  ADD COLUMN IF NOT EXISTS credita_ipi numeric,
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(5),
  ADD COLUMN IF NOT EXISTS quantidade_conversao numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_mercadoria numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_unitario_item numeric(21,10),
  ADD COLUMN IF NOT EXISTS percentual_desconto_item numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_desconto_item numeric(15,2),
  ADD COLUMN IF NOT EXISTS quantidade_und numeric(15,4),
  ADD COLUMN IF NOT EXISTS unidade_entrada varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade_caixa numeric(15,4),
  ADD COLUMN IF NOT EXISTS aplicacao_direta numeric,
  ADD COLUMN IF NOT EXISTS detalhes varchar(200),
  ADD COLUMN IF NOT EXISTS codigo_situacao_tributaria varchar(3),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_icms varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric,
  ADD COLUMN IF NOT EXISTS id_bem numeric,
  ADD COLUMN IF NOT EXISTS descricao_bem varchar(200),
  ADD COLUMN IF NOT EXISTS complemento_bem varchar(200),
  ADD COLUMN IF NOT EXISTS id_categoria_bem numeric,
  ADD COLUMN IF NOT EXISTS id_marca_bem numeric,
  ADD COLUMN IF NOT EXISTS id_modelo_bem numeric,
  ADD COLUMN IF NOT EXISTS numero_serie_bem varchar(200),
  ADD COLUMN IF NOT EXISTS valor_base_depreciacao_bem numeric(15,2),
  ADD COLUMN IF NOT EXISTS vida_util_bem numeric,
  ADD COLUMN IF NOT EXISTS taxa_depreciacao_bem numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_depreciacao_acumulada numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo_bem numeric,
  ADD COLUMN IF NOT EXISTS id_local_bem numeric,
  ADD COLUMN IF NOT EXISTS responsavel_bem varchar(200),
  ADD COLUMN IF NOT EXISTS credita_pis numeric,
  ADD COLUMN IF NOT EXISTS credita_cofins numeric,
  ADD COLUMN IF NOT EXISTS observacao_local_bem varchar(200),
  ADD COLUMN IF NOT EXISTS codigo_bem_inicial varchar(200),
  ADD COLUMN IF NOT EXISTS gerar_ciap_bem numeric,
  ADD COLUMN IF NOT EXISTS valor_base_ciap_bem numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_pis numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_cofins numeric(9,4),
  ADD COLUMN IF NOT EXISTS id_agregado numeric,
  ADD COLUMN IF NOT EXISTS numero_placa_registro varchar(200),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_ipi varchar(3),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_reducao_icms_st numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS credita_icms_st numeric,
  ADD COLUMN IF NOT EXISTS base_calculo_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS diferencial_aliquota numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_frete numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_interno numeric(9,4),
  ADD COLUMN IF NOT EXISTS codigo_tipo_credito numeric,
  ADD COLUMN IF NOT EXISTS codigo_base_credito numeric,
  ADD COLUMN IF NOT EXISTS situacao_tributaria_pis varchar(3),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_cofins varchar(3),
  ADD COLUMN IF NOT EXISTS credito_presumido_pis_cofins numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_iss numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_iss numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_iss numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_cofins numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_pis numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_pis_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_cofins_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_pis numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_cofins numeric(15,2),
  ADD COLUMN IF NOT EXISTS numero_di varchar(200),
  ADD COLUMN IF NOT EXISTS data_registro_di timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS tipo_di numeric,
  ADD COLUMN IF NOT EXISTS id_entidade_exportador numeric,
  ADD COLUMN IF NOT EXISTS numero_acdraw varchar(200),
  ADD COLUMN IF NOT EXISTS local_desembaraco varchar(200),
  ADD COLUMN IF NOT EXISTS uf_desembaraco varchar(2),
  ADD COLUMN IF NOT EXISTS data_desembaraco timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS despesas_acessorias numeric(15,2),
  ADD COLUMN IF NOT EXISTS tributacao_alterada_manual numeric,
  ADD COLUMN IF NOT EXISTS numero_parcela_ciap_bem numeric,
  ADD COLUMN IF NOT EXISTS valor_original_ciap_bem numeric(15,2),
  ADD COLUMN IF NOT EXISTS destaca_ipi_base_calculo_icms numeric,
  ADD COLUMN IF NOT EXISTS base_calculo_importacao numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas_aduaneiras numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_imposto_importacao numeric(15,2),
  ADD COLUMN IF NOT EXISTS iof numeric(15,2),
  ADD COLUMN IF NOT EXISTS formato_icms_st_retido numeric,
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st_retido numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st_retido numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_red_icms_st_retido numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st_retido numeric(15,2),
  ADD COLUMN IF NOT EXISTS imprime_obs_livros numeric,
  ADD COLUMN IF NOT EXISTS imprime_obs_aliquota_icms numeric(9,4),
  ADD COLUMN IF NOT EXISTS imprime_obs_valor_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS imprime_obs_base_calculo_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS imprime_obs_cst_icms_nota varchar(3),
  ADD COLUMN IF NOT EXISTS imprime_obs_aliquota_reducao numeric(9,4),
  ADD COLUMN IF NOT EXISTS iva_inciso varchar(200),
  ADD COLUMN IF NOT EXISTS iva_caixa numeric,
  ADD COLUMN IF NOT EXISTS tpvia_transporte_intermediario numeric,
  ADD COLUMN IF NOT EXISTS credita_diferencial_aliquota numeric(1),
  ADD COLUMN IF NOT EXISTS import_valor_adicional_renov numeric(15,2),
  ADD COLUMN IF NOT EXISTS import_tipo_intermediador numeric,
  ADD COLUMN IF NOT EXISTS import_id_entidade_inter numeric,
  ADD COLUMN IF NOT EXISTS ncm varchar(200),
  ADD COLUMN IF NOT EXISTS quantidade_auxiliar numeric(15,4),
  ADD COLUMN IF NOT EXISTS nao_considera_desconto numeric,
  ADD COLUMN IF NOT EXISTS difal_base_icms_destino numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_aliquota_icms_destino numeric(9,4),
  ADD COLUMN IF NOT EXISTS difal_valor_icms_destino numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_aliquota_reducao_destino numeric(9,4),
  ADD COLUMN IF NOT EXISTS difal_percentual_partilha numeric(9,4),
  ADD COLUMN IF NOT EXISTS difal_percentual_pobreza numeric(9,4),
  ADD COLUMN IF NOT EXISTS difal_valor_combate_pobreza numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_valor_icms_inicio numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_aliquota_interestadual numeric(9,4),
  ADD COLUMN IF NOT EXISTS liberado_valor_icms_nfe numeric,
  ADD COLUMN IF NOT EXISTS liberado_valor_ipi_nfe numeric,
  ADD COLUMN IF NOT EXISTS liberado_valor_pis_nfe numeric,
  ADD COLUMN IF NOT EXISTS liberado_valor_cofins_nfe numeric,
  ADD COLUMN IF NOT EXISTS liberado_valor_iss numeric,
  ADD COLUMN IF NOT EXISTS prev_possui_contribuicao numeric,
  ADD COLUMN IF NOT EXISTS codigo_tipo_imposto numeric,
  ADD COLUMN IF NOT EXISTS codigo_tipo_servico numeric,
  ADD COLUMN IF NOT EXISTS prev_base_calculo numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_aliquota numeric(9,4),
  ADD COLUMN IF NOT EXISTS prev_retencao_subcontratado numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_base_15_anos numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_base_20_anos numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_base_25_anos numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_aliquota_15_anos numeric(9,4),
  ADD COLUMN IF NOT EXISTS prev_aliquota_20_anos numeric(9,4),
  ADD COLUMN IF NOT EXISTS prev_aliquota_25_anos numeric(9,4),
  ADD COLUMN IF NOT EXISTS prev_retencao_principal numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_retencao_adicional numeric(15,2),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric,
  ADD COLUMN IF NOT EXISTS libera_retencao_principal numeric,
  ADD COLUMN IF NOT EXISTS libera_retencao_adicional numeric,
  ADD COLUMN IF NOT EXISTS libera_base_dif_aliquota numeric,
  ADD COLUMN IF NOT EXISTS base_diferencial_aliquota numeric(15,2),
  ADD COLUMN IF NOT EXISTS operacao_st_dief numeric,
  ADD COLUMN IF NOT EXISTS icms_diferido numeric(9,4),
  ADD COLUMN IF NOT EXISTS forma_calculo_difal varchar(1),
  ADD COLUMN IF NOT EXISTS id_parametro_imp_ent_icms numeric,
  ADD COLUMN IF NOT EXISTS id_parametro_imp_ent_ipi numeric,
  ADD COLUMN IF NOT EXISTS id_parametro_imp_ent_piscofins numeric,
  ADD COLUMN IF NOT EXISTS aliquota_desoneracao numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_desoneracao numeric(15,2),
  ADD COLUMN IF NOT EXISTS libera_valor_desoneracao numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_destacado_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_diferencial_aliquota numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_estado_origem numeric(9,4),
  ADD COLUMN IF NOT EXISTS motivo_desoneracao_icms numeric,
  ADD COLUMN IF NOT EXISTS cod_ajuste_icms_desonerado varchar(200),
  ADD COLUMN IF NOT EXISTS sequencial_material numeric,
  ADD COLUMN IF NOT EXISTS acrescimo_nota numeric(15,2);
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_item_entrada START 900000;

ALTER TABLE korva_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric;
-- Fixed assets (the item screen makes them from the items it posts): an
-- item may be aggregated to one by its code.
CREATE TABLE IF NOT EXISTS korva_fis.bem (
  id_bem     numeric PRIMARY KEY,
  codigo_bem numeric UNIQUE,
  descricao  varchar(200)
);

ALTER TABLE korva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS estoque                        numeric(1),
  ADD COLUMN IF NOT EXISTS credita_icms                   numeric(1),
  ADD COLUMN IF NOT EXISTS credita_ipi                    numeric(1),
  ADD COLUMN IF NOT EXISTS credita_diferencial_aliquota   numeric(1),
  ADD COLUMN IF NOT EXISTS importacao                     numeric(1),
  ADD COLUMN IF NOT EXISTS nota_transferencia_icms        numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_quantidade_caixa       numeric(1),
  ADD COLUMN IF NOT EXISTS ressarcimento_st               numeric(1),
  ADD COLUMN IF NOT EXISTS objeto_custo_item_nota_entrada numeric(1),
  ADD COLUMN IF NOT EXISTS exige_os_mnt_aplicacao_direta  numeric(1),
  ADD COLUMN IF NOT EXISTS informar_qtde_aux_mov_estoque  numeric(1);

ALTER TABLE korva_ven.produto
  ADD COLUMN IF NOT EXISTS embalagem_coletiva numeric(15,3);

-- Rows generated from the items are "A", rows typed by hand "M".
ALTER TABLE korva_mat.tributacao_entrada
  ADD COLUMN IF NOT EXISTS origem               varchar(1),
  ADD COLUMN IF NOT EXISTS diferencial_aliquota numeric(9,4);
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_tributacao_entrada START 900000;

-- Dependent rows of an item, removed with it.
CREATE TABLE IF NOT EXISTS korva_mat.lote_validade (
  id_lote_validade        numeric PRIMARY KEY,
  sequencial_item_entrada numeric NOT NULL,
  quantidade              numeric(15,4),
  etiqueta_impressa       numeric(1)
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
  sequencial_item_entrada numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS item_entrada_adicao_item ON korva_mat.item_entrada_adicao (sequencial_item_entrada);
CREATE TABLE IF NOT EXISTS korva_mat.item_entrada_bem (
  id_item_entrada_bem     numeric PRIMARY KEY,
  sequencial_item_entrada numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS item_entrada_bem_item ON korva_mat.item_entrada_bem (sequencial_item_entrada);
CREATE TABLE IF NOT EXISTS korva_fis.localizacao_bem (
  id_localizacao_bem      numeric PRIMARY KEY,
  sequencial_item_entrada numeric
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
  PRIMARY KEY (codigo_material, codigo_fornecedor, codigo_material_fornecedor)
);

-- An item's cost-object shares, by invoice, material and warehouse.
CREATE TABLE IF NOT EXISTS korva_mat.objeto_custo_item_entrada (
  id_objeto_custo_item_entrada numeric PRIMARY KEY,
  sequencial_nota_entrada      numeric NOT NULL,
  codigo_material              numeric NOT NULL,
  codigo_almoxarifado          numeric NOT NULL,
  codigo_objeto_custo          numeric,
  valor                        numeric(15,2),
  quantidade_os_manutencao     numeric(15,4)
);
CREATE INDEX IF NOT EXISTS objeto_custo_item_entrada_item
  ON korva_mat.objeto_custo_item_entrada (sequencial_nota_entrada, codigo_material, codigo_almoxarifado);
