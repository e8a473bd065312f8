-- ---- Sales orders: the order lines ----
-- The line record as the header's item query reads and writes it, the
-- product, price and commercial tables its checks read, and the rows that
-- hang on a line.

CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_item_pedido START 1000000;

-- The customer's earlier code of a product: his lines of that product.
CREATE INDEX IF NOT EXISTS item_pedido_produto_pedido ON korva_ven.item_pedido (sequencial_produto, sequencial_pedido);

-- Keys to korva_ven.tipo_tabela, made after korva_ven.tabela_preco.
ALTER TABLE korva_ven.tabela_preco
  ADD FOREIGN KEY (id_tipo_tabela) REFERENCES korva_ven.tipo_tabela;

-- Unit conversions of a material (billing units).
CREATE TABLE IF NOT EXISTS korva_mat.conversao_unidade (
  codigo_material          numeric NOT NULL,
  unidade_medida_conversao varchar(5) NOT NULL,
  fator                    numeric(15,6),
  PRIMARY KEY (codigo_material, unidade_medida_conversao),
  -- Whether a material's conversion row is its default unit; the oldest XML
  -- screen's save registers a unit new to the material as not the default.
  unidade_default numeric(1)
);

CREATE OR REPLACE VIEW korva_mat.v_almoxarifado AS
  SELECT codigo_almoxarifado, codigo_empresa, descricao
    FROM korva_mat.almoxarifado
   WHERE coalesce(ativo, 1) = 1;

CREATE INDEX IF NOT EXISTS historico_bloqueio_material_material
  ON korva_mat.historico_bloqueio_material (codigo_material, data);

CREATE INDEX IF NOT EXISTS ordem_venda_item_produto ON korva_ven.ordem_venda_item (sequencial_produto);

CREATE INDEX IF NOT EXISTS distribuicao_pedido_pedido ON korva_ven.distribuicao_pedido (sequencial_pedido);

-- A line's share among the chain's customers.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_pedido_distribuicao_rede;
CREATE TABLE IF NOT EXISTS korva_ven.pedido_distribuicao_rede (
  id_pedido_distribuicao_rede numeric PRIMARY KEY,
  sequencial_item_pedido      numeric NOT NULL
);
DO $$
BEGIN
  FOR i IN 1..50 LOOP
    EXECUTE format('ALTER TABLE korva_ven.pedido_distribuicao_rede ADD COLUMN IF NOT EXISTS codigo_cliente_%s numeric', i);
  END LOOP;
END $$;
CREATE INDEX IF NOT EXISTS pedido_distribuicao_rede_item ON korva_ven.pedido_distribuicao_rede (sequencial_item_pedido);

-- Returned goods and the orders that re-invoice them.
CREATE TABLE IF NOT EXISTS korva_ven.devolucao_pedido (
  id_devolucao_pedido numeric PRIMARY KEY,
  sequencial_pedido   numeric,
  data                timestamp(0) without time zone,
  sequencial_nota_saida          numeric,
  codigo_motivo_devolucao        numeric,
  tipo_devolucao                 varchar(1),
  sequencial_pedido_abatimento   numeric,
  usuario                        varchar(30)
);
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_devolucao_pedido_refaturado;
CREATE TABLE IF NOT EXISTS korva_ven.devolucao_pedido_refaturado (
  id_devolucao_pedido numeric NOT NULL REFERENCES korva_ven.devolucao_pedido,
  sequencial_pedido   numeric NOT NULL,
  PRIMARY KEY (id_devolucao_pedido, sequencial_pedido),
  -- Each link of a return to the order re-invoicing it has its own key.
  id_devolucao_pedido_refaturado numeric DEFAULT nextval('korva_ven.sq_devolucao_pedido_refaturado')
);
CREATE INDEX IF NOT EXISTS devolucao_pedido_refaturado_pedido ON korva_ven.devolucao_pedido_refaturado (sequencial_pedido);

CREATE INDEX IF NOT EXISTS conta_corrente_agente_pedido ON korva_fin.conta_corrente_agente (sequencial_pedido);

