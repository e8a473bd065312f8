-- The financial distribution of an inbound invoice made by the database: the
-- account restriction its references impose, an apportionment table applied,
-- and a freight invoice spread over the invoices it carried.

-- Which accounts the distribution of an invoice may use: 1 those of the
-- distributions of the inbound invoices it refers to (when they have one);
-- 2 the stock-expense accounts of its items' material groups, for an invoice
-- that refers to other kinds of documents; 0 any.
CREATE FUNCTION korva_mat.pkg_nota_entrada__verificanotareferenciada(p_sequencial_nota_entrada numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN EXISTS (SELECT 1 FROM korva_mat.nota_entrada_documentos d
                          JOIN korva_mat.nota_entrada_custo c ON c.sequencial_nota_entrada = d.nota_entrada_relacionada
                         WHERE d.sequencial_nota_entrada = p_sequencial_nota_entrada AND d.tipo = 'E')
           THEN 1
           WHEN EXISTS (SELECT 1 FROM korva_mat.nota_entrada_documentos d
                         WHERE d.sequencial_nota_entrada = p_sequencial_nota_entrada AND d.tipo <> 'E')
           THEN 2
           ELSE 0
         END::numeric
$$;

-- The account of a commitment in a company: in the unified chart the
-- company's (or its head office's) account numbered as the commitment; else
-- the commitment's link for the cost object.
CREATE FUNCTION korva_mat.pkg_nota_entrada_custo__conta(p_codigo_empenho numeric, p_codigo_empresa numeric,
                                                        p_codigo_objeto_custo numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN (SELECT coalesce(max(plano_contas_unificado), 0) FROM korva.config_korva) = 1
              THEN (SELECT min(c.codigo_conta_contabil) FROM korva_fis.conta_contabil c
                     WHERE c.conta = p_codigo_empenho
                       AND (c.codigo_empresa = p_codigo_empresa
                            OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                                     WHERE f.codigo_empresa_filial = p_codigo_empresa)))
              ELSE korva_fin.procura_conta_empenho(p_codigo_empenho, p_codigo_empresa, p_codigo_objeto_custo)
         END
$$;

-- Spreads an amount of the invoice over weighted (commitment, cost object)
-- rows: each takes its share in cents and the last what rounding left.
CREATE FUNCTION korva_mat.pkg_nota_entrada_custo__reparte(p_sequencial_nota_entrada numeric, p_valor numeric,
                                                          p_origem varchar, p_empenhos numeric[],
                                                          p_objetos numeric[], p_pesos numeric[]) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_empresa numeric;
  v_total   numeric := 0;
  v_dado    numeric := 0;
  v_parte   numeric;
  n         integer := coalesce(array_length(p_pesos, 1), 0);
BEGIN
  SELECT codigo_empresa INTO v_empresa FROM korva_mat.nota_entrada
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
  FOR i IN 1 .. n LOOP
    v_total := v_total + p_pesos[i];
  END LOOP;
  IF n = 0 OR v_total <= 0 OR coalesce(p_valor, 0) = 0 THEN
    RETURN;
  END IF;
  FOR i IN 1 .. n LOOP
    IF i = n THEN
      v_parte := p_valor - v_dado;
    ELSE
      v_parte := round(p_valor * p_pesos[i] / v_total, 2);
    END IF;
    v_dado := v_dado + v_parte;
    INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,
                                              codigo_objeto_custo, codigo_conta_contabil, valor, origem)
    VALUES (nextval('korva_mat.sq_nota_entrada_custo'), p_sequencial_nota_entrada, p_empenhos[i],
            nullif(p_objetos[i], 0),
            korva_mat.pkg_nota_entrada_custo__conta(p_empenhos[i], v_empresa, p_objetos[i]), v_parte, p_origem);
  END LOOP;
END;
$$;

-- An apportionment table applied to what the invoice has still to
-- distribute: one line per item of the table, by its percentage.
CREATE FUNCTION korva_ger.pkg_tabela_rateio_item__incluir_nota_entrada_custo(p_id_tabela_rateio numeric,
                                                                             p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_resto     numeric;
  v_empenhos  numeric[];
  v_objetos   numeric[];
  v_pesos     numeric[];
  v_percentual numeric;
BEGIN
  SELECT n.valor_total - coalesce((SELECT sum(c.valor) FROM korva_mat.nota_entrada_custo c
                                    WHERE c.sequencial_nota_entrada = n.sequencial_nota_entrada), 0)
    INTO v_resto
    FROM korva_mat.nota_entrada n
   WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota de entrada % não encontrada!', p_sequencial_nota_entrada;
  END IF;
  SELECT array_agg(i.codigo_empenho ORDER BY i.id_tabela_rateio_item),
         array_agg(coalesce(i.codigo_objeto_custo, 0) ORDER BY i.id_tabela_rateio_item),
         array_agg(i.percentual ORDER BY i.id_tabela_rateio_item), sum(i.percentual)
    INTO v_empenhos, v_objetos, v_pesos, v_percentual
    FROM korva_ger.tabela_rateio_item i
   WHERE i.id_tabela_rateio = p_id_tabela_rateio;
  IF v_pesos IS NULL THEN
    RAISE EXCEPTION 'A tabela de rateio % não possui itens!', p_id_tabela_rateio;
  END IF;
  -- A table of less than 100% leaves the rest undistributed.
  PERFORM korva_mat.pkg_nota_entrada_custo__reparte(p_sequencial_nota_entrada,
                                                    round(v_resto * least(v_percentual, 100) / 100, 2), 'T',
                                                    v_empenhos, v_objetos, v_pesos);
END;
$$;

-- A freight invoice without a distribution of its own takes that of the
-- inbound invoices it carried ("Rateio de Frete") or refers to, in
-- proportion to their lines.
CREATE FUNCTION korva_mat.pkg_nota_entrada_custo__gera_custo_nota_frete(p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_valor    numeric;
  v_frete    numeric;
  v_empenhos numeric[];
  v_objetos  numeric[];
  v_pesos    numeric[];
BEGIN
  SELECT n.valor_total, coalesce(t.frete, 0) INTO v_valor, v_frete
    FROM korva_mat.nota_entrada n
    JOIN korva_mat.categoria_nota_entrada t ON t.sequencial_categoria = n.sequencial_categoria
   WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada
     FOR UPDATE OF n;
  IF NOT FOUND OR v_frete <> 1
     OR EXISTS (SELECT 1 FROM korva_mat.nota_entrada_custo c WHERE c.sequencial_nota_entrada = p_sequencial_nota_entrada)
  THEN
    RETURN;
  END IF;
  SELECT array_agg(c.codigo_empenho ORDER BY c.codigo_empenho, c.codigo_objeto_custo),
         array_agg(coalesce(c.codigo_objeto_custo, 0) ORDER BY c.codigo_empenho, c.codigo_objeto_custo),
         array_agg(c.valor ORDER BY c.codigo_empenho, c.codigo_objeto_custo)
    INTO v_empenhos, v_objetos, v_pesos
    FROM (SELECT c.codigo_empenho, c.codigo_objeto_custo, sum(c.valor) valor
            FROM (SELECT d.nota_entrada_relacionada nota
                    FROM korva_mat.nota_entrada_documentos d
                   WHERE d.sequencial_nota_entrada = p_sequencial_nota_entrada AND d.tipo = 'E'
                  UNION
                  SELECT f.sequencial_nota_entrada
                    FROM korva_mat.frete_nota_entrada f
                   WHERE f.sequencial_nota_frete = p_sequencial_nota_entrada) d
            JOIN korva_mat.nota_entrada_custo c ON c.sequencial_nota_entrada = d.nota
           GROUP BY c.codigo_empenho, c.codigo_objeto_custo
          HAVING sum(c.valor) > 0) c;
  PERFORM korva_mat.pkg_nota_entrada_custo__reparte(p_sequencial_nota_entrada, v_valor, 'F', v_empenhos, v_objetos,
                                                    v_pesos);
END;
$$;
