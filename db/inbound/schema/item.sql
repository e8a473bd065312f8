-- The inbound item screen: what its show, close and checks read of the item,
-- its category, the tax situations and the credit tables, and the item's
-- batches, asset locations and trip expenses.
ALTER TABLE korva.config_korva
  ADD COLUMN IF NOT EXISTS compra_grade numeric(1);

ALTER TABLE korva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS controle_patrimonial          numeric(1),
  ADD COLUMN IF NOT EXISTS operacao_controle_patrimonial varchar(1),
  ADD COLUMN IF NOT EXISTS possui_regime_especial        numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_despesa_viagem        numeric(1);

-- Situations written by the fiscal registry outside the module.
ALTER TABLE korva_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS descricao               varchar(200),
  ADD COLUMN IF NOT EXISTS codigo_tipo_diferimento numeric;
ALTER TABLE korva_fis.situacao_tributaria_ipi
  ADD COLUMN IF NOT EXISTS operacao                varchar(1),
  ADD COLUMN IF NOT EXISTS tributado_aliquota_zero numeric(1);
ALTER TABLE korva_fis.situacao_tributaria_pis_cofins
  ADD COLUMN IF NOT EXISTS operacao              varchar(1),
  ADD COLUMN IF NOT EXISTS permite_pessoa_fisica numeric(1);

-- A fiscal classification may carry its own DIFAL form as an exception.
ALTER TABLE korva_fis.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS forma_calculo_difal        varchar(2),
  ADD COLUMN IF NOT EXISTS possui_excecao_regra_difal numeric(1);

-- How the retained ICMS-ST of an item was assessed.
CREATE OR REPLACE VIEW korva_fis.vw_formato_icms_st_retido AS
SELECT v.codigo, v.descricao
  FROM (VALUES (1::numeric, 'ICMS/ST Retido Anteriormente'::varchar),
               (2::numeric, 'ICMS/ST Apurado no Momento da Entrada no Estabelecimento'::varchar)) v (codigo, descricao);

-- An item's batches: the product, quantity and unit of each.
ALTER TABLE korva_mat.lote_validade
  ADD COLUMN IF NOT EXISTS sequencial_produto    numeric,
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(5);
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_lote_validade START 900000;

-- Where an item's assets stand: a cost object for so many of them.
ALTER TABLE korva_fis.localizacao_bem
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric,
  ADD COLUMN IF NOT EXISTS quantidade          numeric(15,4);
-- The assets an item made, and the cost object each stands at.
ALTER TABLE korva_fis.bem
  ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric,
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo     numeric;
CREATE INDEX IF NOT EXISTS bem_item_entrada ON korva_fis.bem (sequencial_item_entrada);

-- Trip expenses that produced an item's cost lines.
CREATE TABLE IF NOT EXISTS korva_fis.cte_viagem_despesa (
  id_cte_viagem_despesa        numeric PRIMARY KEY,
  id_cte_viagem                numeric NOT NULL,
  id_objeto_custo_item_entrada numeric
);
CREATE INDEX IF NOT EXISTS cte_viagem_despesa_linha ON korva_fis.cte_viagem_despesa (id_objeto_custo_item_entrada);

-- An item's cost lines name their commitment.
ALTER TABLE korva_mat.objeto_custo_item_entrada
  ADD COLUMN IF NOT EXISTS codigo_empenho numeric;

-- An item's serial and plate rows, each of one asset.
ALTER TABLE korva_mat.item_entrada_bem
  ADD COLUMN IF NOT EXISTS id_bem                numeric,
  ADD COLUMN IF NOT EXISTS numero_serie          varchar(200),
  ADD COLUMN IF NOT EXISTS numero_placa_registro varchar(200);
