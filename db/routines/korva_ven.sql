-- korva_ven.calcula_peso_itens_pedido(pedido): the order's weight, the sum of its items' weights.
CREATE FUNCTION korva_ven.calcula_peso_itens_pedido(p_sequencial_pedido numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(coalesce(quantidade_peso, 0)), 0)
    FROM korva_ven.item_pedido
   WHERE sequencial_pedido = p_sequencial_pedido
$$;

-- korva_ven.concatena_romaneio(pesagem): the load lists of a weighing (without
-- a master, and their children) as one text, their numbers joined by ", ".
CREATE FUNCTION korva_ven.concatena_romaneio(p_id_pesagem numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(r.sequencial_romaneio::text, ', ' ORDER BY r.sequencial_romaneio)
    FROM korva_ven.romaneio r
   WHERE r.id_pesagem = p_id_pesagem AND r.sequencial_romaneio_mestre IS NULL
      OR r.sequencial_romaneio_mestre IN (SELECT m.sequencial_romaneio FROM korva_ven.romaneio m
                                           WHERE m.id_pesagem = p_id_pesagem
                                             AND m.sequencial_romaneio_mestre IS NULL)
$$;
