-- korva_ven.pkg_item_pedido__aguardando_liberacao_preco(pedido, tabela, empresa, cliente, condicao, emissao, ...): how
-- many of the order's lines wait for a price release: a price request logged (LIBERACAO 0), none approved in the log
-- and no release of the line's product covering the issue date for the order's company, customer, representative and
-- the line's table (the line's own release, or one tied to no line). Region, species, section and quantity are
-- accepted and not used.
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
     AND NOT EXISTS (SELECT 1 FROM korva_ven.liberacao_preco r
                      WHERE r.sequencial_produto = i.sequencial_produto
                        AND r.codigo_cliente = p_codigo_cliente
                        AND r.sequencial_tabela_preco = coalesce(i.sequencial_tabela_preco, p_sequencial_tabela_preco)
                        AND r.codigo_empresa = p_codigo_empresa
                        AND r.codigo_representante = p_codigo_representante
                        AND r.data_vencimento <= date_trunc('day', p_data_emissao)
                        AND date_trunc('day', p_data_emissao) <= coalesce(r.data_vencimento_final, r.data_vencimento)
                        AND (r.sequencial_item_pedido IS NULL OR r.sequencial_item_pedido = i.sequencial_item_pedido))
$$;

-- korva_ven.pkg_item_pedido__peso_medio(produto, empresa, data, almoxarifado): the average net weight per unit of
-- the product's boxes read into the company's orders up to the day (the warehouse's when given); the product's net
-- weight when none were read.
CREATE FUNCTION korva_ven.pkg_item_pedido__peso_medio(
  p_sequencial_produto numeric, p_codigo_empresa numeric, p_data timestamp without time zone,
  p_codigo_almoxarifado numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(
           (SELECT round(sum(l.peso) / nullif(sum(l.quantidade), 0), 3)
              FROM korva_ven.item_pedido_lote l
              JOIN korva_ven.item_pedido i ON i.sequencial_item_pedido = l.sequencial_item_pedido
              JOIN korva_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
             WHERE l.sequencial_produto = p_sequencial_produto
               AND p.codigo_empresa = p_codigo_empresa
               AND (coalesce(p_codigo_almoxarifado, 0) = 0 OR l.codigo_almoxarifado = p_codigo_almoxarifado)
               AND coalesce(l.data_movimentacao, p.data_emissao) <= p_data
               AND coalesce(l.peso, 0) > 0),
           (SELECT pr.peso_liquido FROM korva_ven.produto pr WHERE pr.sequencial_produto = p_sequencial_produto),
           0)
$$;
