-- korva_ven.pkg_pedido__valor_item(item, produto): one line's value, unrounded (a unit line of a product sold
-- by the kilogram counts its weight; a shipped line its weighed or shipped quantity).
CREATE FUNCTION korva_ven.pkg_pedido__valor_item(i korva_ven.item_pedido, p korva_ven.produto) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT coalesce(
           CASE WHEN i.tipo_unidade_medida = 'U' AND coalesce(p.codigo_unidade_peso, p.codigo_unidade_medida) = 'KG' THEN
                  CASE WHEN i.expedido = 1 AND coalesce(i.quantidade_peso, 0) <> 0 THEN i.quantidade_peso
                       ELSE i.quantidade * coalesce(i.peso_medio_estoque, p.peso_liquido, 0) END * i.valor_unitario
                WHEN i.tipo_unidade_medida = 'U' THEN
                  CASE WHEN i.expedido = 1 AND coalesce(i.quantidade_expedido, 0) <> 0 THEN i.quantidade_expedido
                       ELSE i.quantidade END * i.valor_unitario
                WHEN i.expedido = 1 AND coalesce(i.quantidade_peso, 0) <> 0 THEN i.quantidade_peso * i.valor_unitario
                ELSE coalesce(i.quantidade, 0) * i.valor_unitario END, 0)
$$;

-- korva_ven.pkg_pedido__peso_item(item, produto): one line's weight in kilograms, also before shipping: a
-- shipped line's weighed quantity, else a unit line's quantity by the average weight, else a weight line's
-- quantity (the order list's rule).
CREATE FUNCTION korva_ven.pkg_pedido__peso_item(i korva_ven.item_pedido, p korva_ven.produto) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN i.expedido = 1 AND i.quantidade_peso > 0 THEN i.quantidade_peso
              WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade * coalesce(i.peso_medio_estoque, coalesce(p.peso_liquido, 0))
              ELSE coalesce(i.quantidade, 0) END
$$;

-- korva_ven.pkg_pedido__valor_itens(pedido): the order's value, each line rounded to cents.
CREATE FUNCTION korva_ven.pkg_pedido__valor_itens(p_sequencial_pedido numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(round(korva_ven.pkg_pedido__valor_item(i, p), 2)), 0)
    FROM korva_ven.item_pedido i
    LEFT JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
   WHERE i.sequencial_pedido = p_sequencial_pedido
$$;

-- PEDIDO.VALOR_TOTAL is the order's value by the rule above, kept here alone: a line's insert, change or delete
-- (the item screen's save and delete, the routines that ship, weigh or reprice lines) and an update of the
-- header's discounts or its closing all come through these triggers. Per statement, so that a routine that
-- writes many lines values each order once; an order whose total already holds is not written.
CREATE FUNCTION korva_ven.pedido__atualiza_valor_total(p_pedidos numeric[]) RETURNS void
LANGUAGE sql AS $$
  UPDATE korva_ven.pedido p
     SET valor_total = v.valor
    FROM (SELECT s, korva_ven.pkg_pedido__valor_itens(s) valor FROM (SELECT DISTINCT unnest(p_pedidos) s) d) v
   WHERE p.sequencial_pedido = v.s AND p.valor_total IS DISTINCT FROM v.valor
$$;

CREATE FUNCTION korva_ven.item_pedido__valor_total() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF TG_OP = 'INSERT' THEN
    PERFORM korva_ven.pedido__atualiza_valor_total(ARRAY(SELECT n.sequencial_pedido FROM novos n));
  ELSIF TG_OP = 'DELETE' THEN
    PERFORM korva_ven.pedido__atualiza_valor_total(ARRAY(SELECT o.sequencial_pedido FROM antigos o));
  ELSE
    -- Only what the value reads: a routine that marks lines to invoice leaves the totals alone.
    PERFORM korva_ven.pedido__atualiza_valor_total(ARRAY(
      SELECT x.s FROM novos n JOIN antigos o ON o.sequencial_item_pedido = n.sequencial_item_pedido,
             LATERAL (VALUES (n.sequencial_pedido), (o.sequencial_pedido)) x (s)
       WHERE (n.sequencial_pedido, n.sequencial_produto, n.quantidade, n.valor_unitario, n.tipo_unidade_medida,
              n.expedido, n.quantidade_peso, n.quantidade_expedido, n.peso_medio_estoque)
             IS DISTINCT FROM
             (o.sequencial_pedido, o.sequencial_produto, o.quantidade, o.valor_unitario, o.tipo_unidade_medida,
              o.expedido, o.quantidade_peso, o.quantidade_expedido, o.peso_medio_estoque)));
  END IF;
  RETURN NULL;
END $$;
CREATE TRIGGER item_pedido_valor_total_insere AFTER INSERT ON korva_ven.item_pedido
  REFERENCING NEW TABLE AS novos FOR EACH STATEMENT EXECUTE FUNCTION korva_ven.item_pedido__valor_total();
CREATE TRIGGER item_pedido_valor_total_altera AFTER UPDATE ON korva_ven.item_pedido
  REFERENCING OLD TABLE AS antigos NEW TABLE AS novos FOR EACH STATEMENT
  EXECUTE FUNCTION korva_ven.item_pedido__valor_total();
CREATE TRIGGER item_pedido_valor_total_exclui AFTER DELETE ON korva_ven.item_pedido
  REFERENCING OLD TABLE AS antigos FOR EACH STATEMENT EXECUTE FUNCTION korva_ven.item_pedido__valor_total();

-- The header's discounts and its closing value the order anew (an order without lines keeps what it states).
CREATE FUNCTION korva_ven.pedido__valor_total() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM korva_ven.item_pedido i WHERE i.sequencial_pedido = NEW.sequencial_pedido) THEN
    NEW.valor_total := korva_ven.pkg_pedido__valor_itens(NEW.sequencial_pedido);
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER pedido_valor_total BEFORE UPDATE OF desconto_promocional, desconto_concedido, desconto_duplicata,
  desconto_especial, fechado ON korva_ven.pedido
  FOR EACH ROW EXECUTE FUNCTION korva_ven.pedido__valor_total();

-- korva_ven.pkg_pedido__validar_pedido(pedido): why the order may not be closed, or null: an order without
-- lines; above its customer's per-order limit (its own when above 0, else its head office's; a negative
-- limit is none); above the customer's credit when both the customer and the category are held to it (the
-- order itself out of the pending orders).
CREATE FUNCTION korva_ven.pkg_pedido__validar_pedido(p_sequencial_pedido numeric) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_limite numeric;
  v_disponivel numeric;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM korva_ven.item_pedido WHERE sequencial_pedido = p_sequencial_pedido) THEN
    RETURN 'O pedido não possui itens.';
  END IF;
  SELECT CASE WHEN coalesce(c.limite_pedido, 0) > 0 THEN c.limite_pedido
              WHEN coalesce(c.limite_pedido, 0) = 0
              THEN greatest(coalesce((SELECT max(m.limite_pedido) FROM korva_fin.cliente m WHERE m.cgc = c.cgc_matriz), 0), 0)
              ELSE 0 END
    INTO v_limite
    FROM korva_ven.pedido pe
    JOIN korva_fin.cliente c ON c.codigo_cliente = pe.codigo_cliente
   WHERE pe.sequencial_pedido = p_sequencial_pedido;
  IF coalesce(v_limite, 0) > 0 AND korva_ven.pkg_pedido__valor_itens(p_sequencial_pedido) > v_limite THEN
    RETURN 'O valor do pedido ultrapassa o limite por pedido do cliente.';
  END IF;
  SELECT korva_fin.pkg_cliente__limite_credito(c.codigo_cliente) * (1 + coalesce(cat.tolerancia, 0) / 100)
         - korva_fin.pkg_cliente__valor_debito(c.codigo_cliente)
         - korva_fin.pkg_cliente__pedidos_pendentes(c.codigo_cliente, 0, 0)
         + CASE WHEN pe.situacao = 'A' AND pe.data_faturamento IS NULL
                THEN korva_ven.pkg_pedido__valor_itens(pe.sequencial_pedido) ELSE 0 END
    INTO v_disponivel
    FROM korva_ven.pedido pe
    JOIN korva_fin.cliente c ON c.codigo_cliente = pe.codigo_cliente
    JOIN korva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = pe.sequencial_categoria_pedido
   WHERE pe.sequencial_pedido = p_sequencial_pedido
     AND coalesce(c.bloqueio_limite, 0) = 1 AND coalesce(cat.bloqueio_por_limite, 0) = 1;
  IF FOUND AND korva_ven.pkg_pedido__valor_itens(p_sequencial_pedido) > v_disponivel THEN
    RETURN 'O valor do pedido ultrapassa o limite de crédito do cliente.';
  END IF;
  RETURN NULL;
END $$;

-- korva_ven.pkg_pedido__vencimento_titulos(entrega, condicao, empresa): the order's instalment due dates from
-- the delivery date (today without one), "dd/mm/yyyy" joined by " - ".
CREATE FUNCTION korva_ven.pkg_pedido__vencimento_titulos(p_data_entrega timestamp, p_sequencial_condicao_pagamento numeric,
                                                       p_codigo_empresa numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(to_char(date_trunc('day', coalesce(p_data_entrega, korva.sysdate()))
                            + make_interval(days => pc.quantidade_dias::int), 'DD/MM/YYYY'), ' - '
                    ORDER BY pc.numero_parcela)
    FROM korva_ven.parcela_condicao pc
   WHERE pc.sequencial_condicao_pagamento = p_sequencial_condicao_pagamento
$$;

-- korva_ven.pkg_pedido__gera_pedido_distribuicao_rede(pedido): an approved chain order becomes one order per
-- store of its distribution (each store's column quantities, lines without quantity left out), each derived
-- from it (SEQUENCIAL_PEDIDO_ORIGEM), approved and closed as it is; then the order itself is cancelled. An
-- order not distributed, not approved, already split or of a company not the user's is left alone. An owner
-- routine, so that the copies keep who enabled the order without the tax registry.
CREATE FUNCTION korva_ven.pkg_pedido__gera_pedido_distribuicao_rede(p_sequencial_pedido numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_pedido korva_ven.pedido%ROWTYPE;
  v_copia korva_ven.pedido%ROWTYPE;
  v_item korva_ven.item_pedido%ROWTYPE;
  v_loja record;
  v_novo numeric;
  v_total numeric;
  v_primeiro boolean;
BEGIN
  SELECT * INTO v_pedido FROM korva_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido FOR UPDATE;
  IF NOT FOUND OR coalesce(v_pedido.distribuicao_rede, 0) <> 1 OR coalesce(v_pedido.situacao, ' ') <> 'A'
     OR korva.permissao_empresa(v_pedido.codigo_empresa) <> 1
     OR EXISTS (SELECT 1 FROM korva_ven.pedido WHERE sequencial_pedido_origem = p_sequencial_pedido) THEN
    RETURN;
  END IF;
  -- One pass per store: the columns of the order's rows, the store's quantity of each line.
  FOR v_loja IN
    SELECT c.coluna, c.loja
      FROM (SELECT DISTINCT ON (col.n) col.n coluna, col.loja
              FROM korva_ven.pedido_distribuicao_rede d
              JOIN korva_ven.item_pedido i ON i.sequencial_item_pedido = d.sequencial_item_pedido
             CROSS JOIN LATERAL (SELECT n, (to_jsonb(d) ->> concat('codigo_cliente_', n))::numeric loja,
                                        (to_jsonb(d) ->> concat('quantidade_', n))::numeric quantidade
                                   FROM generate_series(1, 50) n) col
             WHERE i.sequencial_pedido = p_sequencial_pedido AND col.loja IS NOT NULL AND col.quantidade > 0
             ORDER BY col.n) c
     ORDER BY c.coluna
  LOOP
    v_novo := nextval('korva_ven.sq_pedido');
    v_primeiro := true;
    FOR v_item IN
      SELECT i.* FROM korva_ven.item_pedido i
        JOIN korva_ven.pedido_distribuicao_rede d ON d.sequencial_item_pedido = i.sequencial_item_pedido
       WHERE i.sequencial_pedido = p_sequencial_pedido
         AND (to_jsonb(d) ->> concat('quantidade_', v_loja.coluna))::numeric > 0
       ORDER BY i.sequencial_item_pedido
    LOOP
      IF v_primeiro THEN
        v_primeiro := false;
        v_copia := v_pedido;
        v_copia.sequencial_pedido := v_novo;
        v_copia.numero_pedido := v_novo;
        v_copia.codigo_cliente := v_loja.loja;
        v_copia.sequencial_pedido_origem := p_sequencial_pedido;
        v_copia.distribuicao_rede := 0;
        v_copia.sequencial_romaneio := NULL;
        v_copia.usuario_inclusao_romaneio := NULL;
        v_copia.data_inclusao_romaneio := NULL;
        v_copia.ordem_carregamento := NULL;
        v_copia.id_link := NULL;
        v_copia.url_link := NULL;
        v_copia.order_number_link := NULL;
        v_copia.cartao_situacao := NULL;
        v_copia.valor_enviado := NULL;
        v_copia.serie_reservado_nota := NULL;
        v_copia.numero_reservado_nota := NULL;
        v_copia.data_criacao := korva.sysdate();
        v_copia.usuario_criacao := upper(session_user);
        INSERT INTO korva_ven.pedido SELECT (v_copia).*;
      END IF;
      SELECT (to_jsonb(d) ->> concat('quantidade_', v_loja.coluna))::numeric INTO STRICT v_total
        FROM korva_ven.pedido_distribuicao_rede d WHERE d.sequencial_item_pedido = v_item.sequencial_item_pedido;
      v_item.valor_total := CASE WHEN coalesce(v_item.quantidade, 0) = 0 THEN 0
                                 ELSE round(coalesce(v_item.valor_total, 0) * v_total / v_item.quantidade, 2) END;
      v_item.quantidade := v_total;
      v_item.quantidade_faturar := v_total;
      v_item.quantidade_expedido := NULL;
      v_item.quantidade_peso := NULL;
      v_item.expedido := 0;
      v_item.sequencial_item_pedido := nextval('korva_ven.sq_item_pedido');
      v_item.sequencial_pedido := v_novo;
      INSERT INTO korva_ven.item_pedido SELECT (v_item).*;
    END LOOP;
  END LOOP;
  UPDATE korva_ven.pedido
     SET situacao = 'C', data_cancelamento = korva.sysdate(), usuario_cancelamento = upper(session_user)
   WHERE sequencial_pedido = p_sequencial_pedido;
END $$;

-- korva_ven.pkg_pedido__desfaz_pedido_distrib_rede(pedido): deletes the orders the chain distribution made
-- from the order, with their lines; refused when one of them was invoiced.
CREATE FUNCTION korva_ven.pkg_pedido__desfaz_pedido_distrib_rede(p_sequencial_pedido numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_numero numeric;
BEGIN
  SELECT g.numero_pedido INTO v_numero
    FROM korva_ven.pedido g
   WHERE g.sequencial_pedido_origem = p_sequencial_pedido
     AND (g.situacao = 'F' OR EXISTS (SELECT 1 FROM korva_mat.nota_saida n WHERE n.sequencial_pedido = g.sequencial_pedido))
   LIMIT 1;
  IF FOUND THEN
    RAISE EXCEPTION 'O pedido % gerado pela distribuição já foi faturado: a distribuição não pode ser desfeita.', v_numero
      USING ERRCODE = 'P0001';
  END IF;
  DELETE FROM korva_ven.item_pedido
   WHERE sequencial_pedido IN (SELECT sequencial_pedido FROM korva_ven.pedido WHERE sequencial_pedido_origem = p_sequencial_pedido);
  DELETE FROM korva_ven.pedido WHERE sequencial_pedido_origem = p_sequencial_pedido;
END $$;
