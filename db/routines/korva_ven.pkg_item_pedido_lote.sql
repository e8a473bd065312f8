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
