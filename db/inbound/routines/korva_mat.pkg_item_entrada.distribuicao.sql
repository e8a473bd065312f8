-- The financial distribution of an inbound item: its lines belong to the
-- item by invoice, material and warehouse.

-- What is left of the item's value with its expenses, IPI, freight and
-- ICMS-ST over its lines, its rows held (so two workstations distributing one
-- item take turns); null without the item.
CREATE FUNCTION korva_mat.pkg_item_entrada__saldo_distribuicao(p_sequencial_nota_entrada numeric,
                                                               p_codigo_material numeric,
                                                               p_codigo_almoxarifado numeric)
RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v_total numeric;
BEGIN
  PERFORM 1
     FROM korva_mat.item_entrada i
    WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
      AND i.codigo_material = p_codigo_material
      AND i.codigo_almoxarifado = p_codigo_almoxarifado
      FOR UPDATE;
  SELECT sum(coalesce(i.valor_mercadoria, 0) + coalesce(i.despesas_acessorias, 0) + coalesce(i.valor_ipi, 0)
             + coalesce(i.valor_frete, 0) + coalesce(i.valor_icms_st, 0))
    INTO v_total
    FROM korva_mat.item_entrada i
   WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
     AND i.codigo_material = p_codigo_material
     AND i.codigo_almoxarifado = p_codigo_almoxarifado;
  RETURN round(v_total, 2) - round(coalesce((SELECT sum(o.valor) FROM korva_mat.objeto_custo_item_entrada o
                                              WHERE o.sequencial_nota_entrada = p_sequencial_nota_entrada
                                                AND o.codigo_material = p_codigo_material
                                                AND o.codigo_almoxarifado = p_codigo_almoxarifado), 0), 2);
END;
$$;

-- Refuses lines that add up to more than the item's value.
CREATE FUNCTION korva_mat.pkg_item_entrada__confere_distribuicao(p_sequencial_nota_entrada numeric,
                                                                 p_codigo_material numeric,
                                                                 p_codigo_almoxarifado numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF coalesce(korva_mat.pkg_item_entrada__saldo_distribuicao(p_sequencial_nota_entrada, p_codigo_material,
                                                             p_codigo_almoxarifado), 0) < 0 THEN
    RAISE EXCEPTION 'Valor maior que saldo a ser Distribuído!!!';
  END IF;
END;
$$;

-- An apportionment table turned into the item's lines: one per table row,
-- its share of what is left of the item, the last row taking the remainder
-- of the table's share.
CREATE FUNCTION korva_ger.pkg_tabela_rateio_item__incluir_distribuicao_entrada(p_id_tabela_rateio numeric,
                                                                               p_codigo_almoxarifado numeric,
                                                                               p_codigo_material numeric,
                                                                               p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_resto      numeric;
  v_percentual numeric;
  v_parte      numeric;
  v_usado      numeric := 0;
  v_linhas     integer;
  v_n          integer := 0;
  r            record;
BEGIN
  v_resto := korva_mat.pkg_item_entrada__saldo_distribuicao(p_sequencial_nota_entrada, p_codigo_material,
                                                            p_codigo_almoxarifado);
  IF v_resto IS NULL THEN
    RAISE EXCEPTION 'Item da nota de entrada não encontrado!';
  END IF;
  SELECT count(*), sum(t.percentual) INTO v_linhas, v_percentual
    FROM korva_ger.tabela_rateio_item t
   WHERE t.id_tabela_rateio = p_id_tabela_rateio;
  IF v_linhas = 0 THEN
    RAISE EXCEPTION 'A tabela de rateio % não possui itens!', p_id_tabela_rateio;
  END IF;
  IF v_resto <= 0 THEN
    RETURN;
  END IF;
  -- A table of less than 100% leaves the rest undistributed.
  v_resto := round(v_resto * least(v_percentual, 100) / 100, 2);
  FOR r IN SELECT t.codigo_empenho, t.codigo_objeto_custo, t.percentual
             FROM korva_ger.tabela_rateio_item t
            WHERE t.id_tabela_rateio = p_id_tabela_rateio
            ORDER BY t.id_tabela_rateio_item LOOP
    v_n := v_n + 1;
    IF v_n = v_linhas THEN
      v_parte := v_resto - v_usado;
    ELSE
      v_parte := round(v_resto * r.percentual / v_percentual, 2);
    END IF;
    v_usado := v_usado + v_parte;
    INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,
                                                     codigo_material, codigo_almoxarifado, codigo_empenho,
                                                     codigo_objeto_custo, valor)
    VALUES (nextval('korva_mat.sq_objeto_custo_item_entrada'), p_sequencial_nota_entrada, p_codigo_material,
            p_codigo_almoxarifado, r.codigo_empenho, r.codigo_objeto_custo, v_parte);
  END LOOP;
END;
$$;
