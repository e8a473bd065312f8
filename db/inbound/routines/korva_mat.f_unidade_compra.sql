-- korva_mat.f_unidade_compra(invoice, material): the purchase unit of the
-- material's item on an order the inbound invoice delivered (the first such
-- order item), null when the invoice delivered none with the material.
CREATE FUNCTION korva_mat.f_unidade_compra(p_sequencial_nota_entrada integer, p_codigo_material integer)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT ic.codigo_unidade_medida
    FROM korva_mat.ordem_compra_entregue oe
    JOIN korva_mat.item_compra ic ON ic.numero_ordem_compra = oe.numero_ordem_compra
                                 AND ic.ano_ordem_compra = oe.ano_ordem_compra
   WHERE oe.sequencial_nota_entrada = p_sequencial_nota_entrada
     AND ic.codigo_material = p_codigo_material
     AND ic.codigo_unidade_medida IS NOT NULL
   ORDER BY ic.id_item_compra
   LIMIT 1
$$;
