-- 1 when the short due date of the payable title is released for the user
-- (a row of korva_fin.liberacao_vencimento_pagar for that title, user and
-- day), else 0. Does no more than the module's callers expect.
CREATE FUNCTION korva_fin.pkg_titulo_pagar__liberacaovencimentopagar(
  p_codigo_empresa numeric, p_codigo_fornecedor numeric, p_numero_titulo varchar,
  p_usuario_liberado varchar, p_data_vencimento timestamp without time zone) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
           SELECT 1
             FROM korva_fin.liberacao_vencimento_pagar l
            WHERE l.codigo_empresa = p_codigo_empresa
              AND l.codigo_fornecedor = p_codigo_fornecedor
              AND l.numero_titulo = p_numero_titulo
              AND upper(l.usuario_liberado) = upper(btrim(p_usuario_liberado))
              AND date_trunc('day', l.data_vencimento) = date_trunc('day', p_data_vencimento))
         THEN 1 ELSE 0 END::numeric
$$;

-- ---- Payable titles: amounts of a title ----
-- PL/pgSQL, so that a list calling them per row reuses their plans; their
-- low cost (a few index lookups) keeps such a list planned as the light query it is.
-- What was settled of a title's face value up to a day: the gross amounts of
-- its payments and invoice payments (a reversed payment has left
-- PAGAMENTO_TITULO for the reversal tables, where it and its reversal cancel
-- out). A title settled on its own row without payments counts VALOR_PAGO.
CREATE FUNCTION korva_fin.pkg_titulo_pagar__valor_liquidado(p_sequencial_titulo_pagar numeric,
                                                            p_data timestamp without time zone,
                                                            p_codigo_indice numeric) RETURNS numeric
LANGUAGE plpgsql STABLE COST 5 AS $$
DECLARE
  v_pagos numeric;
  v_faturas numeric;
  v_linhas bigint;
  v_baixa timestamp without time zone;
  v_valor_pago numeric;
BEGIN
  SELECT sum(x.valor_bruto), count(*) INTO v_pagos, v_linhas FROM korva_fin.pagamento_titulo x
   WHERE x.sequencial_titulo_pagar = p_sequencial_titulo_pagar AND (x.data IS NULL OR x.data <= p_data);
  SELECT sum(x.valor_bruto), v_linhas + count(*) INTO v_faturas, v_linhas FROM korva_fin.pagamento_fatura x
   WHERE x.sequencial_titulo_pagar = p_sequencial_titulo_pagar AND (x.data IS NULL OR x.data <= p_data);
  IF v_linhas > 0 THEN
    RETURN pg_catalog.round(coalesce(v_pagos, 0) + coalesce(v_faturas, 0), 2);
  END IF;
  SELECT t.data_baixa, t.valor_pago INTO v_baixa, v_valor_pago FROM korva_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  RETURN CASE WHEN v_baixa IS NOT NULL AND v_baixa <= p_data THEN coalesce(v_valor_pago, 0) ELSE 0 END;
END $$;

-- What was paid of a title (net), whatever the day.
CREATE FUNCTION korva_fin.pkg_titulo_pagar__valor_pago(p_sequencial_titulo_pagar numeric) RETURNS numeric
LANGUAGE plpgsql STABLE COST 5 AS $$
BEGIN
  RETURN pg_catalog.round(coalesce((SELECT sum(x.valor_liquido) FROM korva_fin.pagamento_titulo x
                                     WHERE x.sequencial_titulo_pagar = p_sequencial_titulo_pagar), 0)
                          + coalesce((SELECT sum(x.valor_liquido) FROM korva_fin.pagamento_fatura x
                                       WHERE x.sequencial_titulo_pagar = p_sequencial_titulo_pagar), 0), 2);
END $$;

-- The open amount of a title on a day: face value less rebate and what was settled.
CREATE FUNCTION korva_fin.pkg_titulo_pagar__valor_aberto(p_sequencial_titulo_pagar numeric,
                                                         p_data timestamp without time zone DEFAULT NULL) RETURNS numeric
LANGUAGE plpgsql STABLE COST 5 AS $$
DECLARE
  t korva_fin.titulo_pagar%ROWTYPE;
  v_dia timestamp without time zone := coalesce(p_data, korva.sysdate());
BEGIN
  SELECT * INTO t FROM korva_fin.titulo_pagar x WHERE x.sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  IF t.data_baixa IS NOT NULL AND t.data_baixa <= v_dia THEN
    RETURN 0;
  END IF;
  RETURN GREATEST(pg_catalog.round(coalesce(t.valor, 0) - GREATEST(coalesce(t.abatimento, 0), 0)
           - korva_fin.pkg_titulo_pagar__valor_liquidado(t.sequencial_titulo_pagar, v_dia, t.codigo_indice), 2), 0);
END $$;

-- The amount owed on a day: the open amount, past the due date with the fine
-- and the daily interest for each day late, before it less the discount
-- while its date holds; a settled title owes nothing.
CREATE FUNCTION korva_fin.pkg_titulo_pagar__valor_atualizado(p_sequencial_titulo_pagar numeric,
                                                             p_data timestamp without time zone) RETURNS numeric
LANGUAGE plpgsql STABLE COST 10 AS $$
DECLARE
  t korva_fin.titulo_pagar%ROWTYPE;
  v_aberto numeric := korva_fin.pkg_titulo_pagar__valor_aberto(p_sequencial_titulo_pagar, p_data);
  v_dia pg_catalog.date := pg_catalog.date_trunc('day', p_data)::pg_catalog.date;
  v_valor numeric;
BEGIN
  IF v_aberto IS NULL THEN
    RETURN NULL;
  END IF;
  IF v_aberto <= 0 THEN
    RETURN 0;
  END IF;
  SELECT * INTO t FROM korva_fin.titulo_pagar x WHERE x.sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  v_valor := v_aberto + coalesce(t.valor_juros, 0);
  IF v_dia > t.data_vencimento::pg_catalog.date THEN
    v_valor := v_valor + coalesce(t.multa, 0) + coalesce(t.mora_diaria, 0) * (v_dia - t.data_vencimento::pg_catalog.date);
  END IF;
  IF t.data_desconto IS NOT NULL AND t.data_desconto::pg_catalog.date >= v_dia THEN
    v_valor := v_valor - CASE WHEN t.tipo_desconto = 'V' THEN coalesce(t.desconto, 0)
                              ELSE coalesce(t.desconto, 0) / 100 * coalesce(t.valor, 0) END;
  END IF;
  RETURN pg_catalog.round(v_valor, 2);
END $$;

-- The payee of a title as the list names it: the customer paid instead of a
-- supplier, else the supplier, else the title's commitment.
CREATE FUNCTION korva_fin.descricao_titulo(p_sequencial_titulo_pagar numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(c.razao_social, f.razao_social, e.descricao, '')::varchar
    FROM korva_fin.titulo_pagar t
    LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
    LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
    LEFT JOIN korva_ger.empenho e ON e.codigo_empenho = t.codigo_empenho
   WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;

-- korva_fin.pkg_titulo_pagar__concatena_itens_obs_titulo(sequencial_nota): the materials of an inbound invoice
-- at the end of the observation of its payable titles (its own and those linked through its due dates), once.
CREATE FUNCTION korva_fin.pkg_titulo_pagar__concatena_itens_obs_titulo(p_sequencial_nota numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_itens varchar;
BEGIN
  PERFORM korva_fin.pkg_titulo_pagar__apagar_itens_obs_titulo(p_sequencial_nota);
  SELECT string_agg(concat(i.codigo_material, ' - ', m.nome), ', ' ORDER BY i.sequencial_item_entrada) INTO v_itens
    FROM korva_mat.item_entrada i
    LEFT JOIN korva_mat.material m ON m.codigo_material = i.codigo_material
   WHERE i.sequencial_nota_entrada = p_sequencial_nota;
  IF v_itens IS NULL THEN
    RETURN;
  END IF;
  UPDATE korva_fin.titulo_pagar t
     SET observacao = left(concat(t.observacao, ' [Itens NE: ', v_itens, ']'), 4000)
   WHERE t.sequencial_nota_entrada = p_sequencial_nota
      OR t.sequencial_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM korva_mat.vencimentos_nota v
                                        WHERE v.sequencial_nota_entrada = p_sequencial_nota);
END $$;

-- korva_fin.pkg_titulo_pagar__apagar_itens_obs_titulo(sequencial_nota): takes the invoice's materials out of
-- the observation of its payable titles again.
CREATE FUNCTION korva_fin.pkg_titulo_pagar__apagar_itens_obs_titulo(p_sequencial_nota numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE korva_fin.titulo_pagar t
     SET observacao = nullif(regexp_replace(t.observacao, ' ?\[Itens NE: [^]]*\]$', ''), '')
   WHERE (t.sequencial_nota_entrada = p_sequencial_nota
          OR t.sequencial_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM korva_mat.vencimentos_nota v
                                            WHERE v.sequencial_nota_entrada = p_sequencial_nota))
     AND t.observacao ~ '\[Itens NE: [^]]*\]$';
$$;
