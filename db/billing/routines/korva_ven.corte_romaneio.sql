-- korva_ven.pkg_romaneio__corte_item(item): the quantity of a load list's line after the load list marked it
-- missing ("Em Falta", or the closing's "CANCELADO") or took the mark back: 0 while the line is marked, its original
-- quantity once it is not, computed here from the line itself. The owner's: a user's own statement may not change
-- the quantity of a shipped order's line without ALTERAR_PEDIDOS, and the load list cuts it for every user; so only
-- a line of an order the load list holds (not cancelled, on a load list of a company the user works in, none of
-- whose orders is invoiced). Gives the quantity written.
CREATE FUNCTION korva_ven.pkg_romaneio__corte_item(p_sequencial_item_pedido numeric) RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  i          korva_ven.item_pedido;
  v_romaneio numeric;
  v_empresa  numeric;
  v_situacao varchar;
  v_quantidade numeric;
BEGIN
  SELECT * INTO i FROM korva_ven.item_pedido WHERE sequencial_item_pedido = p_sequencial_item_pedido FOR UPDATE;
  IF FOUND THEN
    SELECT p.sequencial_romaneio, r.codigo_empresa, p.situacao INTO v_romaneio, v_empresa, v_situacao
      FROM korva_ven.pedido p JOIN korva_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio
     WHERE p.sequencial_pedido = i.sequencial_pedido;
  END IF;
  IF v_romaneio IS NULL OR v_situacao IS DISTINCT FROM 'A' OR korva.permissao_empresa(v_empresa) <> 1
     OR EXISTS (SELECT 1 FROM korva_ven.pedido o
                 WHERE o.sequencial_romaneio = v_romaneio AND o.data_faturamento IS NOT NULL) THEN
    RAISE EXCEPTION 'O item % não é de um romaneio em aberto.', trim_scale(p_sequencial_item_pedido)
      USING ERRCODE = '42501';
  END IF;
  v_quantidade := CASE WHEN coalesce(i.cancelado, 0) = 1 AND i.rotulo = 'CANCELADO' THEN 0
                       ELSE coalesce(i.quantidade_original, i.quantidade) END;
  UPDATE korva_ven.item_pedido SET quantidade = v_quantidade WHERE sequencial_item_pedido = p_sequencial_item_pedido;
  RETURN v_quantidade;
END $$;
