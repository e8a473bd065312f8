-- The reservations of an order line. Two users may pick the same box or pallet, or a box and its pallet, from
-- their lists at once: each reservation takes the pallet's lock and checks, under it, that neither the pallet nor
-- the box is reserved yet; the unique keys on the box and on the pallet stand behind.

CREATE FUNCTION korva_ven.pkg_reserva_item__trava_pallet(p_id_pallet numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT pg_catalog.pg_advisory_xact_lock(pg_catalog.hashtextextended(concat('korva_pcp.pallet:', p_id_pallet), 0))
$$;

-- korva_ven.pkg_reserva_item__reserva_caixa(item, caixa): reserves the box (its KORVA_PCP.LOTE_ENTRADA key) for
-- the line, dated and signed by the session. A box counts one unit, a pallet what it covers: a line holds no
-- more than its whole units (the line's lock keeps two sessions from passing that together).
CREATE FUNCTION korva_ven.pkg_reserva_item__reserva_caixa(p_sequencial_item_pedido numeric, p_id_lote_entrada numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_pallet numeric;
  v_caixa  numeric;
  v_quantidade numeric;
BEGIN
  SELECT trunc(coalesce(i.quantidade, 0)) INTO v_quantidade
    FROM korva_ven.item_pedido i WHERE i.sequencial_item_pedido = p_sequencial_item_pedido FOR UPDATE;
  IF coalesce((SELECT sum(r.quantidade_reservada) FROM korva_ven.item_reserva_pallet r
                WHERE r.sequencial_item_pedido = p_sequencial_item_pedido), 0)
     + (SELECT count(*) FROM korva_ven.item_reserva_caixa r WHERE r.sequencial_item_pedido = p_sequencial_item_pedido)
     + 1 > coalesce(v_quantidade, 0) THEN
    RAISE EXCEPTION 'As reservas do item já cobrem a sua quantidade (%).', coalesce(v_quantidade, 0)
      USING ERRCODE = 'P0001';
  END IF;
  SELECT l.id_pallet, coalesce(l.numero_caixa, l.id_lote_entrada) INTO v_pallet, v_caixa
    FROM korva_pcp.lote_entrada l WHERE l.id_lote_entrada = p_id_lote_entrada;
  IF v_pallet IS NOT NULL THEN
    PERFORM korva_ven.pkg_reserva_item__trava_pallet(v_pallet);
  END IF;
  IF EXISTS (SELECT 1 FROM korva_ven.item_reserva_caixa r WHERE r.id_lote_entrada = p_id_lote_entrada)
     OR EXISTS (SELECT 1 FROM korva_ven.item_reserva_pallet r WHERE r.id_pallet = v_pallet) THEN
    RAISE EXCEPTION 'Caixa % já reservada por outro usuário.', v_caixa USING ERRCODE = 'P0001';
  END IF;
  INSERT INTO korva_ven.item_reserva_caixa (sequencial_item_pedido, id_lote_entrada, data_reserva, usuario_reserva)
  VALUES (p_sequencial_item_pedido, p_id_lote_entrada, korva.sysdate(), upper(session_user));
END $$;

-- korva_ven.pkg_reserva_item__reserva_pallet(item, pallet, quantidade): reserves the pallet for the line with the
-- quantity it covers.
CREATE FUNCTION korva_ven.pkg_reserva_item__reserva_pallet(p_sequencial_item_pedido numeric, p_id_pallet numeric,
                                                           p_quantidade_reservada numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM korva_ven.pkg_reserva_item__trava_pallet(p_id_pallet);
  IF EXISTS (SELECT 1 FROM korva_ven.item_reserva_pallet r WHERE r.id_pallet = p_id_pallet)
     OR EXISTS (SELECT 1 FROM korva_ven.item_reserva_caixa r JOIN korva_pcp.lote_entrada l
                    ON l.id_lote_entrada = r.id_lote_entrada
                 WHERE l.id_pallet = p_id_pallet) THEN
    RAISE EXCEPTION 'Pallet % já reservado por outro usuário.', p_id_pallet USING ERRCODE = 'P0001';
  END IF;
  INSERT INTO korva_ven.item_reserva_pallet (sequencial_item_pedido, id_pallet, data_reserva, usuario_reserva,
                                             quantidade_reservada)
  VALUES (p_sequencial_item_pedido, p_id_pallet, korva.sysdate(), upper(session_user), p_quantidade_reservada);
END $$;
