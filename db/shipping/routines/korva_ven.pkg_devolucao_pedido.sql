-- Ties an instruction recorded for a goods return to that return (once).
CREATE FUNCTION korva_ven.pkg_devolucao_pedido__relaciona_instrucao(p_id_devolucao_pedido numeric,
                                                                    p_sequencial_instrucao_receber numeric)
RETURNS void
LANGUAGE sql AS $$
  INSERT INTO korva_ven.devolucao_pedido_instrucao (id_devolucao_pedido, sequencial_instrucao_receber)
  VALUES (p_id_devolucao_pedido, p_sequencial_instrucao_receber)
  ON CONFLICT DO NOTHING
$$;

-- Registers a goods return (order, invoice, reason, type, abatement order,
-- user, date) and gives its id back.
CREATE FUNCTION korva_ven.pkg_devolucao_pedido__inclui_devolucao(p_sequencial_pedido numeric,
                                                                 p_sequencial_nota_saida numeric,
                                                                 p_codigo_motivo_devolucao numeric,
                                                                 p_tipo_devolucao varchar,
                                                                 p_sequencial_pedido_abatimento numeric)
RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v_id numeric := nextval('korva_ven.sq_devolucao_pedido');
BEGIN
  IF p_tipo_devolucao IS NULL OR p_tipo_devolucao NOT IN ('Q', 'B', 'R', 'O', 'D') THEN
    RAISE EXCEPTION 'Tipo de devolução inválido: %', p_tipo_devolucao;
  END IF;
  INSERT INTO korva_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, sequencial_nota_saida,
                                          codigo_motivo_devolucao, tipo_devolucao, sequencial_pedido_abatimento,
                                          usuario, data)
  VALUES (v_id, p_sequencial_pedido, p_sequencial_nota_saida, p_codigo_motivo_devolucao, p_tipo_devolucao,
          nullif(p_sequencial_pedido_abatimento, 0), upper(session_user), korva.sysdate());
  RETURN v_id;
END
$$;

-- Applies one returned product to the returned order's line (quantity added
-- to what was returned before, discount added to the line's, reason and type)
-- and, for an abatement, the discount to the abatement order's line of that
-- product. The line is the one the return's invoice carried (else the order's
-- first of the product); what was returned never exceeds what the invoice
-- carried of it. The owner's: the abatement writes a discount on an order
-- that may be shipped or approved, which a user's own statement may not; so
-- the return must be one this user recorded in a company of theirs, and the
-- abatement order the one the return names, of the same company; and each
-- product is applied once a return.
CREATE FUNCTION korva_ven.pkg_devolucao_pedido__atualiza_pedido(p_id_devolucao_pedido numeric,
                                                                p_sequencial_pedido numeric,
                                                                p_codigo_motivo_devolucao numeric,
                                                                p_sequencial_produto numeric,
                                                                p_tipo_devolucao varchar,
                                                                p_desconto numeric,
                                                                p_quantidade_devolvida numeric,
                                                                p_sequencial_pedido_abatimento numeric)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_nota numeric;
  v_abatimento numeric;
  v_item numeric;
  v_linha numeric;
  v_devolvido numeric;
  v_faturado numeric;
BEGIN
  SELECT d.sequencial_nota_saida, d.sequencial_pedido_abatimento INTO v_nota, v_abatimento
    FROM korva_ven.devolucao_pedido d JOIN korva_ven.pedido p ON p.sequencial_pedido = d.sequencial_pedido
   WHERE d.id_devolucao_pedido = p_id_devolucao_pedido AND d.sequencial_pedido = p_sequencial_pedido
     AND d.usuario = upper(session_user) AND korva.permissao_empresa(p.codigo_empresa) = 1;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Devolução % não pertence ao pedido %', p_id_devolucao_pedido, p_sequencial_pedido
      USING ERRCODE = '42501';
  END IF;
  IF coalesce(p_sequencial_pedido_abatimento, 0) <> coalesce(v_abatimento, 0)
     OR (v_abatimento IS NOT NULL
         AND NOT EXISTS (SELECT 1 FROM korva_ven.pedido a JOIN korva_ven.pedido p ON p.codigo_empresa = a.codigo_empresa
                          WHERE a.sequencial_pedido = v_abatimento AND p.sequencial_pedido = p_sequencial_pedido)) THEN
    RAISE EXCEPTION 'O pedido % não é o pedido de abatimento da devolução %.',
      trim_scale(coalesce(p_sequencial_pedido_abatimento, 0)), p_id_devolucao_pedido
      USING ERRCODE = '42501';
  END IF;
  -- Each product once a return: a second call would add its discount again.
  INSERT INTO korva_ven.devolucao_pedido_produto (id_devolucao_pedido, sequencial_produto)
  VALUES (p_id_devolucao_pedido, p_sequencial_produto)
  ON CONFLICT DO NOTHING;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O produto % já foi aplicado à devolução %.',
      coalesce((SELECT trim(p.codigo_produto) FROM korva_ven.produto p WHERE p.sequencial_produto = p_sequencial_produto),
               trim_scale(p_sequencial_produto)::text),
      trim_scale(p_id_devolucao_pedido)
      USING ERRCODE = 'P0001';
  END IF;
  SELECT i.sequencial_item_pedido, i.quantidade, coalesce(i.quantidade_devolvida, 0)
    INTO v_item, v_linha, v_devolvido
    FROM korva_ven.item_pedido i
   WHERE i.sequencial_pedido = p_sequencial_pedido AND i.sequencial_produto = p_sequencial_produto
   ORDER BY EXISTS (SELECT 1 FROM korva_mat.item_saida_produto s
                     WHERE s.sequencial_nota_saida = v_nota AND s.sequencial_item_pedido = i.sequencial_item_pedido) DESC,
            i.sequencial_item_pedido
   LIMIT 1
     FOR UPDATE OF i;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Produto % não consta do pedido %', p_sequencial_produto, p_sequencial_pedido;
  END IF;
  v_faturado := coalesce((SELECT sum(n.quantidade) FROM korva_mat.item_nota_saida n
                           WHERE n.sequencial_nota_saida = v_nota AND n.sequencial_produto = p_sequencial_produto),
                         (SELECT sum(s.quantidade) FROM korva_mat.item_saida_produto s
                           WHERE s.sequencial_nota_saida = v_nota AND s.sequencial_item_pedido = v_item),
                         v_linha);
  IF coalesce(p_quantidade_devolvida, 0) < 0
     OR v_devolvido + coalesce(p_quantidade_devolvida, 0) > coalesce(v_faturado, 0) THEN
    RAISE EXCEPTION 'A quantidade devolvida do produto % ultrapassa o que a nota faturou: restam % a devolver.',
      coalesce((SELECT trim(p.codigo_produto) FROM korva_ven.produto p WHERE p.sequencial_produto = p_sequencial_produto),
               trim_scale(p_sequencial_produto)::text),
      trim_scale(greatest(coalesce(v_faturado, 0) - v_devolvido, 0))
      USING ERRCODE = 'P0001';
  END IF;
  UPDATE korva_ven.item_pedido
     SET quantidade_devolvida = v_devolvido + coalesce(p_quantidade_devolvida, 0),
         desconto = coalesce(desconto, 0) + coalesce(p_desconto, 0),
         codigo_motivo_devolucao = p_codigo_motivo_devolucao,
         tipo_devolucao = p_tipo_devolucao
   WHERE sequencial_item_pedido = v_item;
  IF v_abatimento IS NOT NULL THEN
    UPDATE korva_ven.item_pedido
       SET desconto = coalesce(desconto, 0) + coalesce(p_desconto, 0),
           codigo_motivo_devolucao = p_codigo_motivo_devolucao,
           tipo_devolucao = p_tipo_devolucao
     WHERE sequencial_item_pedido = (SELECT min(a.sequencial_item_pedido) FROM korva_ven.item_pedido a
                                      WHERE a.sequencial_pedido = v_abatimento
                                        AND a.sequencial_produto = p_sequencial_produto);
  END IF;
END
$$;
