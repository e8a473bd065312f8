-- korva_fin.pkg_cliente__retorna_nome_cliente(cliente, tipo): the customer's company name ('R') or trade name (otherwise, falling back to the company name).
CREATE FUNCTION korva_fin.pkg_cliente__retorna_nome_cliente(p_codigo_cliente numeric, p_tipo varchar DEFAULT 'R') RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN coalesce(p_tipo, 'R') = 'R' THEN razao_social
              ELSE coalesce(nome_fantazia, razao_social) END
    FROM korva_fin.cliente
   WHERE codigo_cliente = p_codigo_cliente
$$;
