

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_objeto_custo_item_entrada;

-- Every supplier code of a material is kept (a supplier may sell one
-- material under two codes): the key is the primary one, material, supplier
-- and code. A code learned again is renumbered, so that the mapping takes
-- the material last chosen for it.
