

-- Situations written by the fiscal registry outside the module.
ALTER TABLE korva_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS descricao               varchar(200),
  ADD COLUMN IF NOT EXISTS codigo_tipo_diferimento numeric;
-- Columns of the host's table korva_fis.situacao_tributaria_ipi that inbound reads.
ALTER TABLE korva_fis.situacao_tributaria_ipi
  ADD COLUMN IF NOT EXISTS operacao                varchar(1),
  ADD COLUMN IF NOT EXISTS tributado_aliquota_zero numeric(1);
-- Columns of the host's table korva_fis.situacao_tributaria_pis_cofins that inbound reads.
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

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_lote_validade START 900000;

CREATE INDEX IF NOT EXISTS bem_item_entrada ON korva_fis.bem (sequencial_item_entrada);

-- Trip expenses that produced an item's cost lines.
CREATE TABLE IF NOT EXISTS korva_fis.cte_viagem_despesa (
  id_cte_viagem_despesa        numeric PRIMARY KEY,
  id_cte_viagem                numeric NOT NULL,
  id_objeto_custo_item_entrada numeric,
  -- A trip expense of a supplier, free until an inbound item's line takes it.
  codigo_fornecedor     numeric,
  quantidade            numeric(15,4),
  despesa_valor         numeric(15,2),
  id_bem                numeric,
  codigo_conta_contabil numeric,
  codigo_objeto_custo   numeric
);
CREATE INDEX IF NOT EXISTS cte_viagem_despesa_linha ON korva_fis.cte_viagem_despesa (id_objeto_custo_item_entrada);

