-- korva_ven.pkg_pedido__adianta_ordem_carregamento(romaneio, pedido) and
-- __retarda_ordem_carregamento: the order changes places with the position
-- just before (after) its own in the load list. Under the load list's row
-- lock, so two users moving orders of one load list take turns. The order
-- takes the neighbouring position and the orders holding it take the order's;
-- the set of positions stays as it was (1..n without gap), and orders that
-- shared a position with the moved one keep sharing it. An order without a
-- position, or already first (last), stays.
CREATE FUNCTION korva_ven.pkg_pedido__move_ordem_carregamento(p_sequencial_romaneio numeric,
                                                             p_sequencial_pedido numeric,
                                                             p_sentido integer) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_ordem numeric;
  v_vizinha numeric;
BEGIN
  PERFORM 1 FROM korva_ven.romaneio WHERE sequencial_romaneio = p_sequencial_romaneio FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Romaneio % não encontrado.', trim_scale(p_sequencial_romaneio) USING ERRCODE = 'P0001';
  END IF;
  SELECT ordem_carregamento INTO v_ordem FROM korva_ven.pedido
   WHERE sequencial_pedido = p_sequencial_pedido AND sequencial_romaneio = p_sequencial_romaneio;
  IF coalesce(v_ordem, 0) = 0 THEN
    RETURN;
  END IF;
  IF p_sentido < 0 THEN
    SELECT max(ordem_carregamento) INTO v_vizinha FROM korva_ven.pedido
     WHERE sequencial_romaneio = p_sequencial_romaneio AND ordem_carregamento > 0 AND ordem_carregamento < v_ordem;
  ELSE
    SELECT min(ordem_carregamento) INTO v_vizinha FROM korva_ven.pedido
     WHERE sequencial_romaneio = p_sequencial_romaneio AND ordem_carregamento > v_ordem;
  END IF;
  IF v_vizinha IS NULL THEN
    RETURN;
  END IF;
  UPDATE korva_ven.pedido
     SET ordem_carregamento = CASE WHEN sequencial_pedido = p_sequencial_pedido THEN v_vizinha ELSE v_ordem END
   WHERE sequencial_romaneio = p_sequencial_romaneio
     AND (sequencial_pedido = p_sequencial_pedido OR ordem_carregamento = v_vizinha);
END $$;

CREATE FUNCTION korva_ven.pkg_pedido__adianta_ordem_carregamento(p_sequencial_romaneio numeric,
                                                                p_sequencial_pedido numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT korva_ven.pkg_pedido__move_ordem_carregamento(p_sequencial_romaneio, p_sequencial_pedido, -1)
$$;

CREATE FUNCTION korva_ven.pkg_pedido__retarda_ordem_carregamento(p_sequencial_romaneio numeric,
                                                                p_sequencial_pedido numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT korva_ven.pkg_pedido__move_ordem_carregamento(p_sequencial_romaneio, p_sequencial_pedido, 1)
$$;
