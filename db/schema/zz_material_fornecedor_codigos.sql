-- Every supplier code of a material is kept (a supplier may sell one
-- material under two codes): the key is the primary one, material, supplier
-- and code. A code learned again is renumbered, so that the mapping takes
-- the material last chosen for it.
DROP INDEX IF EXISTS korva_mat.material_fornecedor_fornecedor_material;

GRANT UPDATE (sequencial_material_fornecedor, descricao, codigo_unidade_medida)
  ON korva_mat.material_fornecedor TO korva_user;
