-- The duplicate-number check and the numbering of own documents.
CREATE INDEX IF NOT EXISTS nota_entrada_numero ON korva_mat.nota_entrada (codigo_empresa, nota_entrada, serie);

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_senha_nota;

CREATE INDEX IF NOT EXISTS recepcao_produto_numero_nota ON korva_ven.recepcao_produto (numero_nota, serie);

CREATE OR REPLACE VIEW korva_mat.v_ordem_compra_entregue AS
  SELECT o.id_ordem_compra_entregue, o.sequencial_nota_entrada, o.numero_ordem_compra, o.data_emissao
    FROM korva_mat.ordem_compra_entregue o;

-- Cattle purchase orders an inbound invoice settles.
CREATE TABLE IF NOT EXISTS korva_mat.nota_entrada_ordem_compra_gado (
  id_nota_entrada_ordem_compra_gado numeric PRIMARY KEY,
  sequencial_nota_entrada           numeric NOT NULL REFERENCES korva_mat.nota_entrada ON DELETE CASCADE,
  id_ordem_compra_animal            numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS nota_entrada_ordem_compra_gado_nota
  ON korva_mat.nota_entrada_ordem_compra_gado (sequencial_nota_entrada);

-- Items of an inbound invoice received as parts of a composition.
CREATE TABLE IF NOT EXISTS korva_mat.item_entrada_composto (
  id_item_entrada_composto numeric PRIMARY KEY,
  sequencial_nota_entrada  numeric NOT NULL REFERENCES korva_mat.nota_entrada ON DELETE CASCADE,
  codigo_material          numeric,
  -- Composite rows of an inbound item: a component of the item's material put
  -- into stock on its own stock account. They are the stock module's; the
  -- detail only asks whether an invoice holds any before posting its
  -- reclassification.
  sequencial_item_entrada numeric,
  sequencial_estoque      numeric
);
CREATE INDEX IF NOT EXISTS item_entrada_composto_nota ON korva_mat.item_entrada_composto (sequencial_nota_entrada);

