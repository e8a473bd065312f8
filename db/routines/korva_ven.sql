-- korva_ven.calcula_peso_itens_pedido(pedido): the order's weight, the sum of its items' weights.
CREATE FUNCTION korva_ven.calcula_peso_itens_pedido(p_sequencial_pedido numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(coalesce(quantidade_peso, 0)), 0)
    FROM korva_ven.item_pedido
   WHERE sequencial_pedido = p_sequencial_pedido
$$;
