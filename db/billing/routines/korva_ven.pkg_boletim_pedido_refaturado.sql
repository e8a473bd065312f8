-- korva_ven.pkg_boletim_pedido_refaturado__quantidaderefaturamento(report, product, order, customer):
-- what the report's items of the product destined to the customer (null: to
-- none in particular) still owe, less what the report's re-invoicing orders already
-- hold of it (not cancelled; the given order left out), never below zero;
-- the gross weight of what is owed by the product's boxes.
CREATE FUNCTION korva_ven.pkg_boletim_pedido_refaturado__quantidaderefaturamento(
  p_id_boletim_ocorrencia numeric, p_sequencial_produto numeric, p_sequencial_pedido_refatura numeric,
  p_cliente_destino numeric, OUT p_quantidade_refaturar numeric, OUT p_peso_refaturar numeric,
  OUT p_qtde_peso_bruto_refatura numeric)
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_quantidade numeric;
  v_peso numeric;
  v_quantidade_feita numeric;
  v_peso_feito numeric;
BEGIN
  SELECT coalesce(sum(b.quantidade), 0), coalesce(sum(b.peso), 0) INTO v_quantidade, v_peso
    FROM korva_ven.boletim_ocorrencia_dev_item b
    LEFT JOIN korva_ven.item_pedido i ON i.sequencial_item_pedido = b.sequencial_item_pedido
   WHERE b.id_boletim_ocorrencia_dev = p_id_boletim_ocorrencia
     AND coalesce(i.sequencial_produto, b.sequencial_produto) = p_sequencial_produto
     AND b.cliente_destino_refaturamento IS NOT DISTINCT FROM p_cliente_destino;
  -- A weight line holds its weight and its shipped pieces, a unit line its
  -- units and its shipped weight.
  SELECT coalesce(sum(CASE WHEN i.tipo_unidade_medida = 'P' THEN coalesce(i.quantidade_expedido, 0)
                           ELSE coalesce(i.quantidade, 0) END), 0),
         coalesce(sum(CASE WHEN i.tipo_unidade_medida = 'P' THEN coalesce(i.quantidade, 0)
                           ELSE coalesce(i.quantidade_peso, 0) END), 0)
    INTO v_quantidade_feita, v_peso_feito
    FROM korva_ven.item_pedido i
    JOIN korva_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
   WHERE i.sequencial_produto = p_sequencial_produto
     AND coalesce(p.situacao, 'A') <> 'C'
     AND i.sequencial_pedido <> coalesce(p_sequencial_pedido_refatura, 0)
     AND i.sequencial_pedido IN (SELECT r.sequencial_pedido FROM korva_ven.boletim_pedido_refaturado r
                                  WHERE r.id_boletim_ocorrencia_dev = p_id_boletim_ocorrencia)
     AND (p_cliente_destino IS NULL OR p.codigo_cliente = p_cliente_destino);
  p_quantidade_refaturar := greatest(v_quantidade - v_quantidade_feita, 0);
  p_peso_refaturar := greatest(v_peso - v_peso_feito, 0);
  p_qtde_peso_bruto_refatura := korva_ven.peso_bruto_produto(p_sequencial_produto, p_peso_refaturar, 0,
                                                             p_quantidade_refaturar);
END
$$;
