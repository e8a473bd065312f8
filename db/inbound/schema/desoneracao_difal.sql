
CREATE INDEX IF NOT EXISTS ix_categoria_ajustes_efd_busca
  ON korva_mat.categoria_ajustes_efd (uf, finalidade, sequencial_categoria_entrada, id_categoria_ajustes_efd);

-- Stock units per purchase unit of a material: its conversion row's factor,
-- null without one.
CREATE OR REPLACE FUNCTION korva_mat.f_fator_conversao_compra(p_codigo_material numeric, p_unidade varchar)
RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT c.fator
    FROM korva_mat.conversao_unidade c
   WHERE c.codigo_material = p_codigo_material
     AND c.unidade_medida_conversao = p_unidade
$$;
