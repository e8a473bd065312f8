-- korva_ven.pkg_romaneio__valida_arquivo_remessa(...): one line (p_linha <> '0') or one per-order
-- product total (p_valida_totais = 1) of a warehouse return file, checked against the load list;
-- findings become rows of korva_ven.romaneio_divergencia ('O' mandatory, 'A' notice).
CREATE FUNCTION korva_ven.pkg_romaneio__valida_arquivo_remessa(
  p_sequencial_romaneio numeric, p_sequencial_pedido numeric, p_quantidade_caracteres numeric,
  p_codigo_produto varchar, p_quantidade numeric, p_peso numeric, p_codigo_barras varchar, p_linha varchar,
  p_quantidade_expedido numeric, p_quantidade_peso numeric, p_quantidade_nota numeric, p_peso_nota numeric,
  p_valida_totais numeric, p_valida_total_geral numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_pedido boolean;
  v_quantidade numeric;
BEGIN
  IF coalesce(p_valida_totais, 0) = 0 THEN
    SELECT EXISTS (SELECT 1 FROM korva_ven.pedido
                    WHERE sequencial_pedido = p_sequencial_pedido AND sequencial_romaneio = p_sequencial_romaneio)
      INTO v_pedido;
    IF NOT v_pedido THEN
      INSERT INTO korva_ven.romaneio_divergencia (sequencial_romaneio, tipo, descricao)
      VALUES (p_sequencial_romaneio, 'O', concat('Linha ', p_linha, ': o pedido ', p_sequencial_pedido,
                                                 ' não pertence ao romaneio.'));
    ELSIF NOT EXISTS (SELECT 1 FROM korva_ven.item_pedido i JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
                       WHERE i.sequencial_pedido = p_sequencial_pedido AND p.codigo_produto = p_codigo_produto) THEN
      INSERT INTO korva_ven.romaneio_divergencia (sequencial_romaneio, tipo, descricao)
      VALUES (p_sequencial_romaneio, 'O', concat('Linha ', p_linha, ': o produto ', p_codigo_produto,
                                                 ' não pertence ao pedido ', p_sequencial_pedido, '.'));
    END IF;
    RETURN;
  END IF;
  SELECT sum(coalesce(i.quantidade, 0)) INTO v_quantidade
    FROM korva_ven.item_pedido i JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
   WHERE i.sequencial_pedido = p_sequencial_pedido AND p.codigo_produto = p_codigo_produto;
  IF v_quantidade IS DISTINCT FROM p_quantidade_expedido THEN
    INSERT INTO korva_ven.romaneio_divergencia (sequencial_romaneio, tipo, descricao)
    VALUES (p_sequencial_romaneio, 'A', concat('Pedido ', p_sequencial_pedido, ', produto ', p_codigo_produto,
                                               ': quantidade do arquivo ', p_quantidade_expedido,
                                               ' diferente do pedido ', coalesce(v_quantidade, 0), '.'));
  END IF;
END $$;

-- korva_ven.pkg_romaneio__importacao_remessa(romaneio): the staged lines of this session become the
-- shipped quantities and weights of the load list's items; orders with every item shipped are shipped.
CREATE FUNCTION korva_ven.pkg_romaneio__importacao_remessa(p_sequencial_romaneio numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE korva_ven.item_pedido i
     SET quantidade_expedido = t.quantidade, quantidade_faturar = t.quantidade, quantidade_peso = t.peso,
         expedido = 1
    FROM (SELECT s.sequencial_pedido, s.codigo_produto, sum(coalesce(s.quantidade, 0)) quantidade,
                 sum(coalesce(s.peso, 0)) peso
            FROM korva_ven.temp_remessa_armazenagem s
           GROUP BY s.sequencial_pedido, s.codigo_produto) t, korva_ven.produto p, korva_ven.pedido pe
   WHERE p.sequencial_produto = i.sequencial_produto AND p.codigo_produto = t.codigo_produto
     AND pe.sequencial_pedido = i.sequencial_pedido AND pe.sequencial_pedido::text = t.sequencial_pedido
     AND pe.sequencial_romaneio = p_sequencial_romaneio;
  UPDATE korva_ven.pedido pe SET expedido = 1
   WHERE pe.sequencial_romaneio = p_sequencial_romaneio
     AND NOT EXISTS (SELECT 1 FROM korva_ven.item_pedido i
                      WHERE i.sequencial_pedido = pe.sequencial_pedido AND coalesce(i.expedido, 0) = 0);
$$;

-- korva_ven.pkg_romaneio__desfazer_importacao_remessa(romaneio): the warehouse items of the load list
-- back to unshipped, its findings and its stored file removed.
CREATE FUNCTION korva_ven.pkg_romaneio__desfazer_importacao_remessa(p_sequencial_romaneio numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE korva_ven.item_pedido i
     SET quantidade_expedido = 0, quantidade_faturar = 0, quantidade_peso = 0, expedido = 0
    FROM korva_ven.pedido pe
   WHERE pe.sequencial_pedido = i.sequencial_pedido AND pe.sequencial_romaneio = p_sequencial_romaneio
     AND coalesce(i.modo_embarque, 'X') <> 'B';
  UPDATE korva_ven.pedido SET expedido = 0 WHERE sequencial_romaneio = p_sequencial_romaneio;
  DELETE FROM korva_ven.romaneio_divergencia WHERE sequencial_romaneio = p_sequencial_romaneio;
  UPDATE korva_ven.romaneio SET arquivo_importado = NULL WHERE sequencial_romaneio = p_sequencial_romaneio;
$$;

-- korva_ven.pkg_romaneio__frete_por_peso(romaneio): the least both freight calculations do: each
-- order of the load list gets the load list's rate as VALOR_FRETE and rate x gross weight as
-- VALOR_FRETE_PAGAR.
CREATE FUNCTION korva_ven.pkg_romaneio__frete_por_peso(p_sequencial_romaneio numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE korva_ven.pedido pe
     SET valor_frete = coalesce(r.valor_frete_tabela, 0),
         valor_frete_pagar = round(coalesce(r.valor_frete_tabela, 0)
                                   * coalesce((SELECT sum(v.peso_bruto) FROM korva_ven.v_peso_bruto_item_pedido v
                                                WHERE v.sequencial_pedido = pe.sequencial_pedido), 0), 2)
    FROM korva_ven.romaneio r
   WHERE r.sequencial_romaneio = pe.sequencial_romaneio AND pe.sequencial_romaneio = p_sequencial_romaneio;
$$;

-- korva_ven.pkg_romaneio__calcular_frete_automatico(romaneio): the freight of each order from the
-- rate the screen took from the carrier's table (see pkg_romaneio__frete_por_peso).
CREATE FUNCTION korva_ven.pkg_romaneio__calcular_frete_automatico(p_sequencial_romaneio numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT korva_ven.pkg_romaneio__frete_por_peso(p_sequencial_romaneio);
$$;

-- korva_ven.pkg_romaneio__calcular_frete_manual(romaneio): the freight of each order from the typed
-- rate (see pkg_romaneio__frete_por_peso).
CREATE FUNCTION korva_ven.pkg_romaneio__calcular_frete_manual(p_sequencial_romaneio numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT korva_ven.pkg_romaneio__frete_por_peso(p_sequencial_romaneio);
$$;
