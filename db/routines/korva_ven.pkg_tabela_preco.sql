-- korva_ven.pkg_tabela_preco__ppl_tabela_preco(...): the prices of one product on a price table for an order line:
-- the table's price, minimum, promotion and maximum from ITEM_PRECO ('CO' tables by payment condition), the FIFO
-- campaign's price and the released price of the price release that covers the order's date for the company,
-- customer, representative, table, condition and product (the line's own before one tied to no line, then the
-- newest); a release that forces the sale makes VENDA_LIBERADA 1. No row when the product is not on the table.
-- A table with a base table gives the base's key and number, and the product's price there (SEQUENCIAL_PRODUTO_BASE
-- null when the product is not on the base). Agreed prices are not kept here and read 0.
CREATE FUNCTION korva_ven.pkg_tabela_preco__ppl_tabela_preco(
  p_seq_tabela_preco numeric, p_seq_produto numeric, p_codigo_empresa numeric, p_codigo_cliente numeric,
  p_seq_condicao_pagamento numeric, p_data timestamp without time zone, p_sequencial_linha numeric,
  p_sequencial_regiao_venda numeric, p_codigo_representante numeric, p_seq_especie_cobranca numeric,
  p_id_secao_comercial numeric, p_peso numeric, p_quantidade_prevista numeric, p_sequencial_item_pedido numeric,
  p_id_campanha_fifo numeric)
RETURNS TABLE (venda_liberada numeric, preco_tabela numeric, preco_minimo numeric, preco_minimo_tabela numeric,
               preco_liberado numeric, preco_acordo numeric, preco_promocao numeric, preco_maximo numeric,
               preco_fifo numeric, preco_base numeric, tabela_preco_base numeric, numero_tabela_base numeric,
               sequencial_produto_base numeric, peso_minimo_negociado numeric)
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN l.venda_liberada = 1 THEN 1 ELSE coalesce(i.venda_liberada, 1) END::numeric,
         coalesce(i.preco, 0)::numeric,
         coalesce(i.preco_minimo, 0)::numeric,
         coalesce(nullif(i.preco_minimo, 0), i.preco, 0)::numeric,
         coalesce(l.preco_liberado, 0)::numeric,
         0::numeric,
         coalesce(i.preco_promocao, 0)::numeric,
         coalesce(i.preco_maximo, 0)::numeric,
         coalesce((SELECT c.preco FROM korva_ven.campanha_fifo c
                    WHERE c.id_campanha_fifo = p_id_campanha_fifo AND coalesce(p_id_campanha_fifo, 0) > 0
                      AND (c.sequencial_produto IS NULL OR c.sequencial_produto = p_seq_produto)), 0)::numeric,
         coalesce(b.preco, 0)::numeric, coalesce(t.sequencial_tabela_base, 0)::numeric, tb.numero_tabela::numeric,
         b.sequencial_produto::numeric, coalesce(l.peso_minimo_liberacao, 0)::numeric
    FROM korva_ven.item_preco i
    JOIN korva_ven.tabela_preco t ON t.sequencial_tabela_preco = i.sequencial_tabela_preco
    LEFT JOIN korva_ven.tabela_preco tb ON tb.sequencial_tabela_preco = t.sequencial_tabela_base
    LEFT JOIN LATERAL (
      SELECT x.preco, x.sequencial_produto
        FROM korva_ven.item_preco x
       WHERE x.sequencial_tabela_preco = tb.sequencial_tabela_preco AND x.sequencial_produto = p_seq_produto
       ORDER BY x.sequencial_condicao_pagamento DESC
       LIMIT 1) b ON true
    LEFT JOIN LATERAL (
      SELECT r.preco_liberado, r.venda_liberada, r.peso_minimo_liberacao
        FROM korva_ven.liberacao_preco r
       WHERE r.sequencial_produto = p_seq_produto
         AND r.codigo_cliente = p_codigo_cliente
         AND r.sequencial_tabela_preco = p_seq_tabela_preco
         AND r.codigo_empresa = p_codigo_empresa
         AND r.data_vencimento <= date_trunc('day', p_data)
         AND date_trunc('day', p_data) <= coalesce(r.data_vencimento_final, r.data_vencimento)
         AND (p_codigo_representante IS NULL OR r.codigo_representante = p_codigo_representante)
         AND (r.sequencial_condicao_pagamento IS NULL OR t.tipo_preco = 'UN'
              OR r.sequencial_condicao_pagamento = p_seq_condicao_pagamento)
         AND (r.sequencial_item_pedido IS NULL OR r.sequencial_item_pedido = p_sequencial_item_pedido)
       ORDER BY r.sequencial_item_pedido IS NULL, r.data_vencimento DESC, r.id_liberacao_preco DESC
       LIMIT 1) l ON true
   WHERE i.sequencial_tabela_preco = p_seq_tabela_preco
     AND i.sequencial_produto = p_seq_produto
     AND (coalesce(t.tipo_preco, 'UN') <> 'CO' OR i.sequencial_condicao_pagamento = p_seq_condicao_pagamento)
   ORDER BY i.sequencial_condicao_pagamento DESC
   LIMIT 1
$$;

-- korva_ven.pkg_tabela_preco__valor_unitario_tabela(tabela, produto, linha, condicao, cliente, regiao): the table
-- price of the product (by payment condition on a 'CO' table); 0 when it is not on the table.
CREATE FUNCTION korva_ven.pkg_tabela_preco__valor_unitario_tabela(
  p_seq_tabela_preco numeric, p_seq_produto numeric, p_sequencial_linha numeric, p_seq_condicao_pagamento numeric,
  p_codigo_cliente numeric, p_sequencial_regiao_venda numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT p.preco_tabela
                     FROM korva_ven.pkg_tabela_preco__ppl_tabela_preco(p_seq_tabela_preco, p_seq_produto, NULL,
                            p_codigo_cliente, p_seq_condicao_pagamento, NULL, p_sequencial_linha,
                            p_sequencial_regiao_venda, NULL, NULL, NULL, 0, 0, NULL, 0) p), 0)
$$;

-- korva_ven.pkg_tabela_preco__preco_minimo(tabela, produto, empresa, cliente, condicao, data, linha, regiao
-- [, representante]): the lowest price the table lets the product go for: its minimum, else its price; 0 when the
-- product is not on the table. Releases do not lower it.
CREATE FUNCTION korva_ven.pkg_tabela_preco__preco_minimo(
  p_seq_tabela_preco numeric, p_seq_produto numeric, p_codigo_empresa numeric, p_codigo_cliente numeric,
  p_seq_condicao_pagamento numeric, p_data timestamp without time zone, p_sequencial_linha numeric,
  p_sequencial_regiao_venda numeric, p_codigo_representante numeric DEFAULT NULL) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT coalesce(nullif(i.preco_minimo, 0), i.preco, 0)
                     FROM korva_ven.item_preco i
                     JOIN korva_ven.tabela_preco t ON t.sequencial_tabela_preco = i.sequencial_tabela_preco
                    WHERE i.sequencial_tabela_preco = p_seq_tabela_preco
                      AND i.sequencial_produto = p_seq_produto
                      AND (coalesce(t.tipo_preco, 'UN') <> 'CO'
                           OR i.sequencial_condicao_pagamento = p_seq_condicao_pagamento)
                    ORDER BY i.sequencial_condicao_pagamento DESC
                    LIMIT 1), 0)::numeric
$$;
