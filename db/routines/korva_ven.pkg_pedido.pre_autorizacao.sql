-- korva_ven.pkg_pedido__busca_valor_pre_autorizacao(pedido): what the card checkout pre-authorises: the
-- order's lines at their values plus its additional expense; null for an order without lines. Read live,
-- so that a line changed after the link is counted at the next link.
CREATE FUNCTION korva_ven.pkg_pedido__busca_valor_pre_autorizacao(p_sequencial_pedido numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM korva_ven.item_pedido i WHERE i.sequencial_pedido = pe.sequencial_pedido)
              THEN korva_ven.pkg_pedido__valor_itens(pe.sequencial_pedido) + coalesce(pe.despesa_adicional, 0) END
    FROM korva_ven.pedido pe
   WHERE pe.sequencial_pedido = p_sequencial_pedido
$$;

-- korva_ven.pkg_pedido__atualiza_perc_pre_autorizacao(pedido): the checkout's refresh before a link; the
-- amount is computed when read, so nothing is stored.
CREATE FUNCTION korva_ven.pkg_pedido__atualiza_perc_pre_autorizacao(p_sequencial_pedido numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  NULL;
END $$;
