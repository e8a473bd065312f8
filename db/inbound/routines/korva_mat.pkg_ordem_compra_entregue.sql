-- The purchase orders an inbound invoice delivers, as one text: their
-- numbers in order, once each, separated by commas.
CREATE FUNCTION korva_mat.pkg_ordem_compra_entregue__concatena_ordem_compra(p_sequencial_nota_entrada numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(x.numero::text, ', ' ORDER BY x.numero)
    FROM (SELECT DISTINCT o.numero_ordem_compra numero
            FROM korva_mat.ordem_compra_entregue o
           WHERE o.sequencial_nota_entrada = p_sequencial_nota_entrada) x
$$;
