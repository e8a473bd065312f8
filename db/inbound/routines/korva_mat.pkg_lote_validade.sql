-- The first batch of an inbound item: quantity 0 of the item's product, in
-- the material's unit; nothing when the material has no product.
CREATE FUNCTION korva_mat.pkg_lote_validade__gera_lote_validade(p_sequencial_item numeric, p_codigo_material numeric)
RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade,
                                       codigo_unidade_medida)
  SELECT nextval('korva_mat.sq_lote_validade'), p_sequencial_item, p.sequencial_produto, 0, m.codigo_unidade_medida
    FROM korva_mat.material m
    JOIN LATERAL (SELECT x.sequencial_produto
                    FROM korva_ven.produto x
                   WHERE x.codigo_material = m.codigo_material
                   ORDER BY x.sequencial_produto
                   LIMIT 1) p ON true
   WHERE m.codigo_material = p_codigo_material
     AND EXISTS (SELECT 1 FROM korva_mat.item_entrada i WHERE i.sequencial_item_entrada = p_sequencial_item)
$$;
