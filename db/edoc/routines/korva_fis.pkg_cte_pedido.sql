-- korva_fis.pkg_cte_pedido__saldo_pedido_cte(pedido): the CT-e order's value still to use (its
-- value: the module records no consumption of it).
CREATE FUNCTION korva_fis.pkg_cte_pedido__saldo_pedido_cte(p_id_cte_pedido numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT valor_pedido FROM korva_fis.cte_pedido WHERE id_cte_pedido = p_id_cte_pedido), 0)
$$;
