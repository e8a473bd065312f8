

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_objeto_custo_item_entrada;

-- One supplier code per supplier and material: two saves learning one pair
-- leave one row, the later code.
CREATE UNIQUE INDEX IF NOT EXISTS material_fornecedor_fornecedor_material
  ON korva_mat.material_fornecedor (codigo_fornecedor, codigo_material);
