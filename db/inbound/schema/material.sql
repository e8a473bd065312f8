

-- The supplier's own code finds its material.
CREATE INDEX IF NOT EXISTS material_fornecedor_codigo_ix
  ON korva_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor);
CREATE INDEX IF NOT EXISTS item_compra_material_ix
  ON korva_mat.item_compra (codigo_material, numero_ordem_compra, ano_ordem_compra);
CREATE INDEX IF NOT EXISTS ordem_compra_entregue_nota_ix
  ON korva_mat.ordem_compra_entregue (sequencial_nota_entrada);
CREATE INDEX IF NOT EXISTS item_entrada_almoxarifado_ix
  ON korva_mat.item_entrada (codigo_almoxarifado);
CREATE INDEX IF NOT EXISTS item_recepcao_produto_almoxarifado_ix
  ON korva_ven.item_recepcao_produto (codigo_almoxarifado);

CREATE TABLE IF NOT EXISTS korva_mat.item_compra_grade (
  id_item_compra_grade numeric PRIMARY KEY,
  id_item_compra numeric NOT NULL REFERENCES korva_mat.item_compra,
  t1 numeric, t2 numeric, t3 numeric, t4 numeric, t5 numeric,
  t6 numeric, t7 numeric, t8 numeric, t9 numeric, t10 numeric,
  destino varchar(60),
  tipo varchar(1)
);
CREATE INDEX IF NOT EXISTS item_compra_grade_item_ix ON korva_mat.item_compra_grade (id_item_compra);

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_item_entrada_grade;
CREATE TABLE IF NOT EXISTS korva_mat.item_entrada_grade (
  id_item_entrada_grade numeric PRIMARY KEY DEFAULT nextval('korva_mat.sq_item_entrada_grade'),
  sequencial_item_entrada numeric NOT NULL REFERENCES korva_mat.item_entrada ON DELETE CASCADE,
  t1 numeric, t2 numeric, t3 numeric, t4 numeric, t5 numeric,
  t6 numeric, t7 numeric, t8 numeric, t9 numeric, t10 numeric,
  destino varchar(60),
  tipo varchar(1)
);
CREATE INDEX IF NOT EXISTS item_entrada_grade_item_ix ON korva_mat.item_entrada_grade (sequencial_item_entrada);

