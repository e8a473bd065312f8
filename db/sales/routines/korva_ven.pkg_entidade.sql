-- korva_ven.pkg_entidade__telefone_entidade(entidade): the digits of the
-- entity's telephone; null when it has none.
CREATE FUNCTION korva_ven.pkg_entidade__telefone_entidade(p_id_entidade numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT korva.so_numero(e.fone) FROM korva_ven.entidade e WHERE e.id_entidade = p_id_entidade
$$;
