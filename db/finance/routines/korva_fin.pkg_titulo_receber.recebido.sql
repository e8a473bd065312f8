-- korva_fin.pkg_titulo_receber__valor_recebido_todos(titulo): what all the title's settlements received.
CREATE FUNCTION korva_fin.pkg_titulo_receber__valor_recebido_todos(p_sequencial_titulo_receber numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(r.valor_liquido), 0)
    FROM korva_fin.recebimento_titulo r
   WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
