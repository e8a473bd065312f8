-- The received quantities of the purchase orders an inbound invoice delivers:
-- for each item of those orders, what every invoice delivering the order
-- brought of its material.
CREATE FUNCTION korva_mat.pkg_nota_entrada__atualiza_ordem_compra(p_sequencial_nota_entrada numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE korva_mat.item_compra ic
     SET quantidade_recebida = (SELECT coalesce(sum(ie.quantidade), 0)
                                  FROM korva_mat.ordem_compra_entregue e
                                  JOIN korva_mat.item_entrada ie ON ie.sequencial_nota_entrada = e.sequencial_nota_entrada
                                 WHERE e.ano_ordem_compra = ic.ano_ordem_compra
                                   AND e.numero_ordem_compra = ic.numero_ordem_compra
                                   AND ie.codigo_material = ic.codigo_material)
   WHERE (ic.ano_ordem_compra, ic.numero_ordem_compra) IN
         (SELECT e.ano_ordem_compra, e.numero_ordem_compra FROM korva_mat.ordem_compra_entregue e
           WHERE e.sequencial_nota_entrada = p_sequencial_nota_entrada)
$$;

-- The box quantities of the transfer orders an inbound invoice receives. The
-- module keeps no box count per transfer order: the invoice's own items carry
-- theirs (QUANTIDADE_CAIXA), so there is nothing further to bring up to date.
CREATE FUNCTION korva_pcp.pkg_ordem_transferencia__atualiza_qtde_cx_nota_entrada(p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE sql AS $$
  SELECT NULL::void WHERE p_sequencial_nota_entrada IS NOT NULL
$$;
