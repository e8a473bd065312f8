-- The order's payment terms as one text: its own payment form, else nothing.
CREATE FUNCTION korva_mat.pkg_ordem_compra__concatena_forma_pagamento(p_numero numeric, p_ano numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT o.forma_pagamento FROM korva_mat.ordem_compra o
   WHERE o.numero_ordem_compra = p_numero AND o.ano_ordem_compra = p_ano
$$;

-- The invoice's items from the order's approved items still to receive, at
-- the quantity left and the order's unit price. An item without material
-- stops the whole generation.
CREATE FUNCTION korva_mat.pkg_item_entrada__gera_item_entrada(p_sequencial_nota numeric, p_ano numeric, p_ordem numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  i record;
  v_quantidade numeric;
  v_almoxarifado numeric;
BEGIN
  FOR i IN SELECT c.* FROM korva_mat.item_compra c
            WHERE c.ano_ordem_compra = p_ano AND c.numero_ordem_compra = p_ordem
              AND c.aprovado = 1 AND nvl(c.quantidade_recebida, 0) < nvl(c.quantidade, 0)
            ORDER BY c.id_item_compra
  LOOP
    IF i.codigo_material IS NULL THEN
      RAISE EXCEPTION 'O item % da ordem de compra %/% não tem material.', i.id_item_compra, p_ano, p_ordem;
    END IF;
    v_quantidade := i.quantidade - nvl(i.quantidade_recebida, 0);
    v_almoxarifado := coalesce(i.codigo_almoxarifado,
                               (SELECT min(e.codigo_almoxarifado) FROM korva_mat.estoque e
                                  JOIN korva_mat.nota_entrada n ON n.codigo_empresa = e.codigo_empresa
                                 WHERE n.sequencial_nota_entrada = p_sequencial_nota
                                   AND e.codigo_material = i.codigo_material AND e.ativo = 1));
    INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
                                        codigo_unidade_medida, codigo_almoxarifado, valor_unitario, valor_unitario_item,
                                        valor_mercadoria, valor_total)
    VALUES (nextval('korva_mat.sq_item_entrada'), p_sequencial_nota, i.codigo_material, v_quantidade,
            i.codigo_unidade_medida, v_almoxarifado, i.valor_unitario, i.valor_unitario,
            round(v_quantidade * i.valor_unitario, 2), round(v_quantidade * i.valor_unitario, 2));
  END LOOP;
END $$;

-- The number of an invoice's payable title: the invoice's number, " a " and
-- its complement when it has one; with complemento 1 also "-" and the
-- title's place among the invoice's own titles.
CREATE FUNCTION korva_fin.complemento_titulo(p_sequencial_nota_entrada numeric, p_complemento_titulo numeric,
                                             p_numero_complemento numeric, OUT p_complemento_titulo_numero varchar)
LANGUAGE plpgsql STABLE AS $$
BEGIN
  SELECT concat(n.nota_entrada, CASE WHEN p_numero_complemento IS NOT NULL THEN concat(' a ', p_numero_complemento) END,
                CASE WHEN p_complemento_titulo = 1 THEN
                  concat('-', (SELECT count(*) + 1 FROM korva_fin.titulo_pagar t
                                WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada)) END)
    INTO p_complemento_titulo_numero
    FROM korva_mat.nota_entrada n
   WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada;
END $$;

-- Removes the titles of an invoice whose carrier plan made them: its own
-- titles deleted, advances and contract titles unlinked. A settled title of
-- its own keeps them all.
CREATE FUNCTION korva_mat.pkg_nota_entrada__exclui_titulos_plano(p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM korva_fin.titulo_pagar t
              WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada
                AND nvl(t.origem, 'M') NOT IN ('A', 'T')
                AND (t.data_baixa IS NOT NULL OR nvl(t.valor_pago, 0) <> 0)
              FOR UPDATE) THEN
    RAISE EXCEPTION 'Existem títulos pagos desta nota!';
  END IF;
  UPDATE korva_fin.titulo_pagar t SET sequencial_nota_entrada = NULL
   WHERE nvl(t.origem, 'M') IN ('A', 'T')
     AND (t.sequencial_nota_entrada = p_sequencial_nota_entrada
          OR t.sequencial_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM korva_mat.vencimentos_nota v
                                            WHERE v.sequencial_nota_entrada = p_sequencial_nota_entrada));
  DELETE FROM korva_mat.vencimentos_nota v WHERE v.sequencial_nota_entrada = p_sequencial_nota_entrada;
  -- The titles' distribution goes with them (the cascade).
  DELETE FROM korva_fin.titulo_pagar t
   WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada AND nvl(t.origem, 'M') NOT IN ('A', 'T');
END $$;

-- What the receivable titles that refund a supplier advance come to.
CREATE FUNCTION korva_fin.pkg_adiantamento_fornecedor__valor_ressarcimento(p_id_adiantamento_fornecedor numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(r.valor), 0)
    FROM korva_fin.adiantamento_resarcimento a
    JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = a.sequencial_titulo_receber
   WHERE a.id_adiantamento_fornecedor = p_id_adiantamento_fornecedor
$$;

-- The part of an advance title already taken to pay other titles.
CREATE FUNCTION korva_fin.pkg_titulo_pagar__valorcompensacaoadiantamento(p_sequencial_titulo_pagar numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(c.valor_pago), 0) FROM korva_fin.pagamento_tit_com_adiantamento c
   WHERE c.sequencial_titulo_adiantamento = p_sequencial_titulo_pagar
$$;
