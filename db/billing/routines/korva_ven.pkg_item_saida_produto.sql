-- korva_ven.pkg_item_saida_produto__lote_compra(item): the batch numbers of an invoice item, comma-separated in batch order (NULL without batches), printed after the product's observation.
CREATE FUNCTION korva_ven.pkg_item_saida_produto__lote_compra(p_sequencial_item_saida_produto numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT pg_catalog.string_agg(l.numero_lote, ', ' ORDER BY l.id_item_saida_produto_lote)::varchar
    FROM korva_mat.item_saida_produto_lote l
   WHERE l.sequencial_item_saida_produto = p_sequencial_item_saida_produto
$$;
