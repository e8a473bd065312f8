-- korva_mat.pkg_nota_entrada__set_nota_suprimento(valor): marks this connection (1) as working in the inbound-invoice list, or not (0).
CREATE FUNCTION korva_mat.pkg_nota_entrada__set_nota_suprimento(p_valor numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT set_config('korva_mat.nota_suprimento', coalesce(p_valor, 0)::text, false);
$$;
