-- The cost rows of a payable title made from elsewhere: from its inbound
-- invoice's distribution, from an allocation table and from the title an
-- instalment is copied from. They are owner routines building the rows from
-- their source, for every user: a user's own rows need PERMITE_EXCLUIR_DISTRIB_FIN
-- (custo_titulo_pagar_confere). The first two replace the title's rows and
-- make them add up to the title's value (the last row takes what rounding left).

-- The account a commitment posts to in a company for a cost object: the
-- link of that object, else the commitment's link without object.
CREATE FUNCTION korva_fin.procura_conta_empenho(p_codigo_empenho numeric, p_codigo_empresa numeric,
                                                p_codigo_objeto_custo numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT ec.codigo_conta_contabil
    FROM korva_ger.empenho_conta ec
   WHERE ec.codigo_empenho = p_codigo_empenho AND ec.codigo_empresa = p_codigo_empresa
     AND ec.codigo_objeto_custo IN (coalesce(p_codigo_objeto_custo, 0), 0)
     AND ec.codigo_conta_contabil IS NOT NULL
   ORDER BY (ec.codigo_objeto_custo = coalesce(p_codigo_objeto_custo, 0)) DESC
   LIMIT 1
$$;

-- Rows (commitment, object, history, weight) spread over the title's value;
-- the owner's only, the rows coming from the callers' sources.

CREATE FUNCTION korva_fin.custo_titulo_pagar__reparte(p_sequencial_titulo_pagar numeric, p_origem varchar,
                                                      p_empenhos numeric[], p_objetos numeric[], p_historicos numeric[],
                                                      p_pesos numeric[], p_total_pesos numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_valor numeric;
  v_parte numeric;
  v_dado  numeric := 0;
  n       integer := coalesce(array_length(p_pesos, 1), 0);
BEGIN
  SELECT valor INTO v_valor FROM korva_fin.titulo_pagar
   WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título a pagar % não encontrado!', p_sequencial_titulo_pagar;
  END IF;
  IF n = 0 OR coalesce(p_total_pesos, 0) <= 0 THEN
    RAISE EXCEPTION 'Não há distribuição a repartir para o título %!', p_sequencial_titulo_pagar;
  END IF;
  DELETE FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  FOR i IN 1 .. n LOOP
    IF i < n THEN
      v_parte := round(coalesce(v_valor, 0) * p_pesos[i] / p_total_pesos, 2);
    ELSE
      v_parte := coalesce(v_valor, 0) - v_dado;
    END IF;
    v_dado := v_dado + v_parte;
    INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo,
                                              codigo_empenho, valor, origem, id_historico)
    VALUES (nextval('korva_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, p_objetos[i], p_empenhos[i],
            v_parte, p_origem, p_historicos[i]);
  END LOOP;
END $$;

-- The invoice's distribution in proportion to the title's value. The due
-- date is taken for callers that pass it; the shares do not depend on it.
CREATE FUNCTION korva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(p_sequencial_nota_entrada numeric,
                                                                          p_sequencial_titulo_pagar numeric,
                                                                          p_data_vencimento timestamp DEFAULT NULL)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  e numeric[]; o numeric[]; p numeric[]; t numeric;
BEGIN
  -- Only a title of that invoice (its own, or one of its due dates) takes its distribution.
  IF NOT EXISTS (SELECT 1 FROM korva_fin.titulo_pagar tp
                  WHERE tp.sequencial_titulo_pagar = p_sequencial_titulo_pagar
                    AND (tp.sequencial_nota_entrada = p_sequencial_nota_entrada
                         OR EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota v
                                     WHERE v.sequencial_nota_entrada = p_sequencial_nota_entrada
                                       AND v.sequencial_titulo_pagar = tp.sequencial_titulo_pagar))) THEN
    RAISE EXCEPTION 'O título a pagar % não é da nota de entrada %.', p_sequencial_titulo_pagar, p_sequencial_nota_entrada
      USING ERRCODE = '42501';
  END IF;
  SELECT array_agg(codigo_empenho ORDER BY valor, id_nota_entrada_custo),
         array_agg(codigo_objeto_custo ORDER BY valor, id_nota_entrada_custo),
         array_agg(valor ORDER BY valor, id_nota_entrada_custo), sum(valor)
    INTO e, o, p, t
    FROM korva_mat.nota_entrada_custo
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada AND valor > 0;
  -- The invoice's lines carry no accounting history: the title's rows get theirs typed on the title.
  PERFORM korva_fin.custo_titulo_pagar__reparte(p_sequencial_titulo_pagar, 'A', e, o, NULL, p, t);
END $$;

-- An allocation table's items by their percentages of the title's value.
CREATE FUNCTION korva_ger.pkg_tabela_rateio_item__incluir_custo_titulo_pagar(p_id_tabela_rateio numeric,
                                                                             p_sequencial_titulo_pagar numeric)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  e numeric[]; o numeric[]; h numeric[]; p numeric[]; t numeric;
BEGIN
  SELECT array_agg(codigo_empenho ORDER BY id_tabela_rateio_item),
         array_agg(codigo_objeto_custo ORDER BY id_tabela_rateio_item),
         array_agg(id_historico ORDER BY id_tabela_rateio_item),
         array_agg(percentual ORDER BY id_tabela_rateio_item), sum(percentual)
    INTO e, o, h, p, t
    FROM korva_ger.tabela_rateio_item
   WHERE id_tabela_rateio = p_id_tabela_rateio;
  PERFORM korva_fin.custo_titulo_pagar__reparte(p_sequencial_titulo_pagar, 'T', e, o, h, p, t);
END $$;

-- An instalment's rows copied from the title it was made from, the last taking
-- the difference to the instalment's value; only into an instalment of the same
-- company and supplier that has no rows yet.
CREATE FUNCTION korva_fin.pkg_titulo_pagar__copia_custo_parcela(p_origem numeric, p_parcela numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_valor numeric;
BEGIN
  SELECT n.valor INTO v_valor
    FROM korva_fin.titulo_pagar n
    JOIN korva_fin.titulo_pagar o ON o.sequencial_titulo_pagar = p_origem
                                 AND o.codigo_empresa IS NOT DISTINCT FROM n.codigo_empresa
                                 AND o.codigo_fornecedor IS NOT DISTINCT FROM n.codigo_fornecedor
   WHERE n.sequencial_titulo_pagar = p_parcela AND n.sequencial_titulo_pagar <> p_origem;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O título a pagar % não é parcela do título %.', p_parcela, p_origem USING ERRCODE = '42501';
  END IF;
  INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo, valor,
                                            codigo_empenho, origem, id_historico)
  SELECT nextval('korva_fin.sq_custo_titulo_pagar'), p_parcela, c.codigo_objeto_custo,
         CASE WHEN c.rn = c.cnt THEN c.valor + (coalesce(v_valor, 0) - c.total) ELSE c.valor END,
         c.codigo_empenho, c.origem, c.id_historico
    FROM (SELECT x.*, row_number() OVER (ORDER BY x.id_custo_titulo_pagar) rn, count(*) OVER () cnt,
                 sum(x.valor) OVER () total
            FROM korva_fin.custo_titulo_pagar x WHERE x.sequencial_titulo_pagar = p_origem) c
   WHERE NOT EXISTS (SELECT 1 FROM korva_fin.custo_titulo_pagar y WHERE y.sequencial_titulo_pagar = p_parcela)
   ORDER BY c.rn;
END $$;

-- The cost row of an inbound invoice's title stored as it is made: the
-- company's cost object, the account of the first linked order that has one
-- and that order's share of the invoice (by its index at the emission, 1 when
-- the index gives none) of the title's value. Only onto a title of an inbound
-- invoice of a company the user works in that has no rows yet; nothing when
-- the company has no cost object, no order has an account, the invoice has no
-- value or comes before the cost system's start.
CREATE FUNCTION korva_fin.pkg_titulo_pagar__custo_titulo_novo(p_titulo numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM korva_fin.titulo_pagar t
                   JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada
                  WHERE t.sequencial_titulo_pagar = p_titulo AND korva.permissao_empresa(n.codigo_empresa) = 1) THEN
    RAISE EXCEPTION 'O título a pagar % não é de uma nota de entrada.', p_titulo USING ERRCODE = '42501';
  END IF;
  INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo,
                                            codigo_empenho, valor)
  SELECT nextval('korva_fin.sq_custo_titulo_pagar'), t.sequencial_titulo_pagar, e.codigo_objeto_custo, o.codigo_empenho,
         round(o.valor_total * coalesce(nullif(korva_fin.valor_indice(o.codigo_indice, n.data_emissao), 0), 1)
               / n.valor_total * t.valor, 2)
    FROM korva_fin.titulo_pagar t
    JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada
    JOIN korva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
    JOIN LATERAL (SELECT oc.codigo_empenho, oc.valor_total, oc.codigo_indice
                    FROM korva_mat.ordem_compra_entregue oe
                    JOIN korva_mat.ordem_compra oc ON oc.ano_ordem_compra = oe.ano_ordem_compra
                                                  AND oc.numero_ordem_compra = oe.numero_ordem_compra
                   WHERE oe.sequencial_nota_entrada = n.sequencial_nota_entrada AND oc.codigo_empenho IS NOT NULL
                   ORDER BY oc.ano_ordem_compra, oc.numero_ordem_compra LIMIT 1) o ON TRUE
   WHERE t.sequencial_titulo_pagar = p_titulo AND e.codigo_objeto_custo IS NOT NULL AND n.valor_total > 0
     AND n.data_entrada >= (SELECT max(k.data_sistema_custo_ne) FROM korva.config_korva k)
     AND NOT EXISTS (SELECT 1 FROM korva_fin.custo_titulo_pagar c WHERE c.sequencial_titulo_pagar = p_titulo);
END $$;
