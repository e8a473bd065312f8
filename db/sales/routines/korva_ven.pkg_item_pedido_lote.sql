-- korva_ven.pkg_item_pedido_lote__atualiza_item_pedido(item): the item's shipped quantity, net
-- weight and gross weight become the sums of its boxes.
CREATE FUNCTION korva_ven.pkg_item_pedido_lote__atualiza_item_pedido(p_sequencial_item_pedido numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE korva_ven.item_pedido i
     SET quantidade_expedido = t.quantidade, quantidade_faturar = t.quantidade, quantidade_peso = t.peso,
         quantidade_peso_bruto = t.peso + t.embalagem
    FROM (SELECT coalesce(sum(coalesce(l.quantidade, 0)), 0) quantidade, coalesce(sum(coalesce(l.peso, 0)), 0) peso,
                 coalesce(sum(coalesce(l.peso_embalagem, 0)), 0) embalagem
            FROM korva_ven.item_pedido_lote l
           WHERE l.sequencial_item_pedido = p_sequencial_item_pedido) t
   WHERE i.sequencial_item_pedido = p_sequencial_item_pedido
$$;

-- korva_ven.pkg_item_pedido_lote__volumes(item, material): the order item's batches of the material's products
-- as "lot: quantity" pairs in lot order, joined by ", " (the lots without a number last, as "S/L").
CREATE FUNCTION korva_ven.pkg_item_pedido_lote__volumes(p_sequencial_item_pedido numeric, p_codigo_material numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(t.lote || ': ' || CASE WHEN t.quantidade = trunc(t.quantidade) THEN trunc(t.quantidade)::text
                                           ELSE replace(rtrim(t.quantidade::text, '0'), '.', ',') END,
                    ', ' ORDER BY t.ordem, t.lote)
    FROM (SELECT coalesce(l.numero_lote, 'S/L') lote, CASE WHEN l.numero_lote IS NULL THEN 1 ELSE 0 END ordem,
                 sum(coalesce(l.quantidade, 0)) quantidade
            FROM korva_ven.item_pedido_lote l
            LEFT JOIN korva_ven.produto p ON p.sequencial_produto = l.sequencial_produto
           WHERE l.sequencial_item_pedido = p_sequencial_item_pedido
             AND (p_codigo_material IS NULL OR p.codigo_material IS NULL OR p.codigo_material = p_codigo_material)
           GROUP BY 1, 2) t
$$;

-- korva_ven.pkg_item_pedido_lote__atualiza_consist_item_recepcao(box): the
-- reception consistency rows of the box's number follow the order its item
-- now belongs to.
CREATE FUNCTION korva_ven.pkg_item_pedido_lote__atualiza_consist_item_recepcao(p_id_item_pedido_lote numeric)
RETURNS void
LANGUAGE sql AS $$
  UPDATE korva_ven.consistencia_item_recepcao c
     SET sequencial_pedido = i.sequencial_pedido
    FROM korva_ven.item_pedido_lote l
    JOIN korva_ven.item_pedido i ON i.sequencial_item_pedido = l.sequencial_item_pedido
   WHERE l.id_item_pedido_lote = p_id_item_pedido_lote
     AND c.numero_caixa = l.numero_caixa
     AND c.sequencial_pedido IS DISTINCT FROM i.sequencial_pedido
$$;
