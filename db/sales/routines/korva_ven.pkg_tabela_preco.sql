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

-- korva_ven.pkg_tabela_preco__preco_liberacao(tabela, produto, condicao, quantidade): the table price a release
-- starts from (the table's price, its discount or the range of the quantity when the table varies by sold unit,
-- the condition's surcharge and discount limit), the cost price and whether the product's sale is released.
-- No row when the product is not on the table.
CREATE FUNCTION korva_ven.pkg_tabela_preco__preco_liberacao(
  p_tabela numeric, p_produto numeric, p_condicao numeric, p_quantidade numeric)
RETURNS TABLE (preco numeric, preco_custo numeric, venda_liberada numeric)
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT x.u + CASE WHEN x.acrescimo = 0 THEN 0 ELSE round(x.u * x.acrescimo / 100, x.precisao) END
             - CASE WHEN x.limite_desconto = 0 THEN 0 ELSE round(x.u * x.limite_desconto / 100, x.precisao) END,
         x.preco_custo, x.venda_liberada
    FROM (SELECT CASE WHEN coalesce(v.variacao_unidade_vendida, 0) = 1 THEN
                   CASE WHEN p_quantidade <= v.faixa1 OR v.faixa2 IS NULL THEN b.b + coalesce(v.vlr_desconto_faixa, 0)
                        WHEN p_quantidade <= v.faixa2 OR v.faixa3 IS NULL THEN b.b + coalesce(v.vlr_desconto_faixa2, 0)
                        WHEN p_quantidade <= v.faixa3 OR v.faixa4 IS NULL THEN b.b + coalesce(v.vlr_desconto_faixa3, 0)
                        WHEN p_quantidade <= v.faixa4 OR v.faixa5 IS NULL THEN b.b + coalesce(v.vlr_desconto_faixa4, 0)
                        WHEN p_quantidade <= v.faixa5 OR v.faixa6 IS NULL THEN b.b + coalesce(v.vlr_desconto_faixa5, 0)
                        ELSE b.b + coalesce(v.vlr_desconto_faixa6, 0) END
                 ELSE coalesce(v.preco, 0) END u,
                 coalesce(c.acrescimo, 0) acrescimo, coalesce(c.precisao, 0)::integer precisao,
                 coalesce(c.limite_desconto, 0) limite_desconto, coalesce(v.preco_custo, 0) preco_custo,
                 v.venda_liberada
            FROM korva_ven.v_tabela_preco_variacao v
           CROSS JOIN LATERAL (SELECT CASE WHEN coalesce(v.permite_desconto, 0) = 1
                                           THEN v.preco - v.preco * coalesce(v.desconto, 0) / 100 ELSE v.preco END b) b
            LEFT JOIN korva_ven.tabela_preco_condicao c
              ON c.sequencial_tabela_preco = v.sequencial_tabela_preco
             AND c.sequencial_condicao_pagamento = p_condicao
           WHERE v.sequencial_tabela_preco = p_tabela AND v.sequencial_produto = p_produto) x
$$;

-- korva_ven.pkg_tabela_preco__confere_liberacao(tabela, produto, condicao, quantidade, anterior, liberado): the
-- session user's right to release the price: NULL when the price is no discount from the table price (the price
-- above; the release's own table price when the product is not on the table), 0 when the discount lies in one of the user's
-- bands (a "V" band bounds the value, any other the percentage; the bands of one kind also as one range, as the
-- release sheet reads them), 1 when it lies outside them and the user may release outside the bands
-- (PERMITE_PREC_FORA_FX_LIBERACAO). Any other release raises 42501.
CREATE FUNCTION korva_ven.pkg_tabela_preco__confere_liberacao(
  p_tabela numeric, p_produto numeric, p_condicao numeric, p_quantidade numeric, p_anterior numeric,
  p_liberado numeric) RETURNS numeric
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_tabela numeric;
  v_percentual numeric;
  v_valor numeric;
  v_usuario varchar := trim(upper(session_user));
BEGIN
  SELECT p.preco INTO v_tabela
    FROM korva_ven.pkg_tabela_preco__preco_liberacao(p_tabela, p_produto, p_condicao, coalesce(p_quantidade, 0)) p;
  v_tabela := coalesce(v_tabela, p_anterior);
  IF p_liberado IS NULL OR v_tabela IS NULL OR v_tabela <= p_liberado THEN
    RETURN NULL;
  END IF;
  v_percentual := round((v_tabela - p_liberado) / v_tabela * 100, 2);
  v_valor := round(v_tabela - p_liberado, 2);
  IF EXISTS (SELECT 1
               FROM korva_ven.faixa_liberacao_preco f
               JOIN korva_ven.faixa_liberacao_preco_user u ON u.id_faixa_liberacao_preco = f.id_faixa_liberacao_preco
              WHERE trim(u.usuario) = v_usuario
              GROUP BY f.tipo_faixa
             HAVING bool_or(CASE WHEN f.tipo_faixa = 'V' THEN v_valor ELSE v_percentual END
                              BETWEEN f.percentual_minimo AND f.percentual_maximo)
                 OR CASE WHEN f.tipo_faixa = 'V' THEN v_valor ELSE v_percentual END
                      BETWEEN min(f.percentual_minimo) AND max(f.percentual_maximo)) THEN
    RETURN 0;
  END IF;
  IF EXISTS (SELECT 1 FROM korva_rh.funcionario f
              WHERE f.username = v_usuario AND coalesce(f.permite_prec_fora_fx_liberacao, 0) <> 0) THEN
    RETURN 1;
  END IF;
  RAISE EXCEPTION 'Usuário não tem permissão para liberação de preço.' USING ERRCODE = '42501';
END $$;

-- A release written by a module role (which may not write its user) is checked against the session user's bands
-- and names that user; the owner and a loader that may write the user write as they are.
CREATE FUNCTION korva_ven.liberacao_preco_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_fora numeric;
BEGIN
  IF has_column_privilege(current_user, 'korva_ven.liberacao_preco', 'usuario', TG_OP) THEN
    RETURN NEW;
  END IF;
  IF TG_OP = 'UPDATE' AND NEW.preco_liberado IS NOT DISTINCT FROM OLD.preco_liberado
     AND NEW.preco_anterior IS NOT DISTINCT FROM OLD.preco_anterior
     AND NEW.peso_minimo_liberacao IS NOT DISTINCT FROM OLD.peso_minimo_liberacao
     AND NEW.sequencial_condicao_pagamento IS NOT DISTINCT FROM OLD.sequencial_condicao_pagamento THEN
    RETURN NEW;
  END IF;
  v_fora := korva_ven.pkg_tabela_preco__confere_liberacao(
    NEW.sequencial_tabela_preco, NEW.sequencial_produto, NEW.sequencial_condicao_pagamento,
    NEW.peso_minimo_liberacao, NEW.preco_anterior, NEW.preco_liberado);
  NEW.liberado_preco_fora_alcada := coalesce(v_fora, 0);
  -- A discount names its releaser; a new release its writer.
  IF v_fora IS NOT NULL OR TG_OP = 'INSERT' THEN
    NEW.usuario := upper(session_user);
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER liberacao_preco_confere BEFORE INSERT OR UPDATE ON korva_ven.liberacao_preco
  FOR EACH ROW EXECUTE FUNCTION korva_ven.liberacao_preco_confere();
