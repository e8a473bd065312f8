-- Every supplier code of a material is kept: a supplier may sell one
-- material under two codes. One code of a supplier names one material, so
-- a code mapped anew moves to the material last chosen for it.
DROP INDEX IF EXISTS korva_mat.material_fornecedor_fornecedor_material;
CREATE UNIQUE INDEX IF NOT EXISTS material_fornecedor_fornecedor_codigo
  ON korva_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor);

-- The import's lesson moves a code to its new material.
GRANT UPDATE (codigo_material, descricao, codigo_unidade_medida) ON korva_mat.material_fornecedor TO korva_user;
