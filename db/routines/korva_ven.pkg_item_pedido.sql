-- korva_ven.pkg_item_pedido__aguardando_liberacao_preco(pedido, ...): how many of the order's lines wait for a
-- price release (a price request logged, LIBERACAO 0, and none released yet). The other arguments are accepted and
-- not used.
CREATE FUNCTION korva_ven.pkg_item_pedido__aguardando_liberacao_preco(
  p_sequencial_pedido numeric, p_sequencial_tabela_preco numeric, p_codigo_empresa numeric, p_codigo_cliente numeric,
  p_sequencial_condicao_pagamento numeric, p_data_emissao timestamp without time zone, p_sequencial_regiao_venda numeric,
  p_codigo_representante numeric, p_id_especie_cobranca numeric, p_id_secao_comercial numeric,
  p_quantidade_prevista numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT count(*)::numeric
    FROM korva_ven.item_pedido i
   WHERE i.sequencial_pedido = p_sequencial_pedido
     AND EXISTS (SELECT 1 FROM korva_ven.item_pedido_log l
                  WHERE l.sequencial_item_pedido = i.sequencial_item_pedido AND coalesce(l.liberacao, 0) = 0)
     AND NOT EXISTS (SELECT 1 FROM korva_ven.item_pedido_log l
                      WHERE l.sequencial_item_pedido = i.sequencial_item_pedido AND l.liberacao = 1)
$$;
