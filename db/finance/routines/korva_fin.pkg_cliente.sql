-- korva_fin.pkg_cliente__retorna_nome_cliente(cliente, tipo): the customer's company name ('R') or trade name (otherwise, falling back to the company name).
CREATE FUNCTION korva_fin.pkg_cliente__retorna_nome_cliente(p_codigo_cliente numeric, p_tipo varchar DEFAULT 'R') RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN coalesce(p_tipo, 'R') = 'R' THEN razao_social
              ELSE coalesce(nome_fantazia, razao_social) END
    FROM korva_fin.cliente
   WHERE codigo_cliente = p_codigo_cliente
$$;

-- korva_fin.pkg_cliente__limite_credito(cliente): the customer's credit limit (0 without one).
CREATE FUNCTION korva_fin.pkg_cliente__limite_credito(p_codigo_cliente numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT limite_credito FROM korva_fin.cliente WHERE codigo_cliente = p_codigo_cliente), 0)
$$;

-- korva_fin.pkg_cliente__valor_debito(cliente): the sum of the customer's open receivable titles.
CREATE FUNCTION korva_fin.pkg_cliente__valor_debito(p_codigo_cliente numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(coalesce(valor, 0)), 0)
    FROM korva_fin.titulo_receber
   WHERE codigo_cliente = p_codigo_cliente AND data_baixa IS NULL
$$;

-- korva_fin.pkg_cliente__pedidos_pendentes(cliente, pedido, tipo): the value of the customer's
-- approved orders not yet invoiced, each by its lines as the order list values it
-- (korva_ven.pkg_pedido__valor_itens); the last two arguments are accepted and not used.
CREATE FUNCTION korva_fin.pkg_cliente__pedidos_pendentes(p_codigo_cliente numeric, p_pedido numeric DEFAULT 0,
                                                        p_tipo numeric DEFAULT 0) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  -- The lines of all those orders at once: the same sum of lines rounded to
  -- cents as order by order, without planning the order's sum once an order.
  RETURN (SELECT coalesce(sum(round(korva_ven.pkg_pedido__valor_item(i, pr), 2)), 0)
            FROM korva_ven.pedido o
            JOIN korva_ven.item_pedido i ON i.sequencial_pedido = o.sequencial_pedido
            LEFT JOIN korva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
           WHERE o.codigo_cliente = p_codigo_cliente AND o.situacao = 'A' AND o.data_faturamento IS NULL);
END $$;

-- korva_fin.pkg_cliente__retorna_nome_cliente(cliente, empresa): the customer's name as the company shows
-- customers (PARAMETROS.TIPO_NOME_CLIENTE 'R' the company name, otherwise the trade name).
CREATE FUNCTION korva_fin.pkg_cliente__retorna_nome_cliente(p_codigo_cliente numeric, p_codigo_empresa numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT korva_fin.pkg_cliente__retorna_nome_cliente(
           p_codigo_cliente,
           coalesce((SELECT CASE WHEN p.tipo_nome_cliente = 'R' THEN 'R' ELSE 'F' END
                       FROM korva_ven.parametros p WHERE p.codigo_empresa = p_codigo_empresa), 'F')::varchar)
$$;

-- korva_fin.pkg_cliente__retorna_local_entrega(cliente, local): how the customer's delivery place is named
-- (its description, else its address and number); null for no place or another customer's.
CREATE FUNCTION korva_fin.pkg_cliente__retorna_local_entrega(p_codigo_cliente numeric, p_sequencial_local_entrega numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(trim(l.descricao), ''), trim(concat_ws(' ', l.endereco, l.numero)))::varchar
    FROM korva_fin.local_entrega l
   WHERE l.codigo_cliente = p_codigo_cliente AND l.sequencial_local_entrega = p_sequencial_local_entrega
$$;
