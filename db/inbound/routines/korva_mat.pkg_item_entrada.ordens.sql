-- The items of every purchase order the invoice delivers, each order as its own generation does; an invoice that
-- already has items is left as it is (a tab change may ask again).
CREATE FUNCTION korva_mat.pkg_item_entrada__gera_item_entrada(p_sequencial_nota numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  o record;
BEGIN
  PERFORM 1 FROM korva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = p_sequencial_nota FOR UPDATE;
  IF EXISTS (SELECT 1 FROM korva_mat.item_entrada i WHERE i.sequencial_nota_entrada = p_sequencial_nota) THEN
    RETURN;
  END IF;
  FOR o IN SELECT DISTINCT e.ano_ordem_compra, e.numero_ordem_compra FROM korva_mat.ordem_compra_entregue e
            WHERE e.sequencial_nota_entrada = p_sequencial_nota AND e.ano_ordem_compra IS NOT NULL
            ORDER BY e.ano_ordem_compra, e.numero_ordem_compra
  LOOP
    PERFORM korva_mat.pkg_item_entrada__gera_item_entrada(p_sequencial_nota, o.ano_ordem_compra, o.numero_ordem_compra);
  END LOOP;
END $$;
