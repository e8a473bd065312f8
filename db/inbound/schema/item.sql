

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

