-- korva_pcp.numero_contrato(nota_saida): the contract number of the invoice's order, NULL when it has none.
CREATE FUNCTION korva_pcp.numero_contrato(p_sequencial_nota_saida numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT c.numero_contrato
    FROM korva_mat.nota_saida n
    JOIN korva_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido
    JOIN korva_pcp.contrato c ON c.id_contrato = p.id_contrato
   WHERE n.sequencial_nota_saida = p_sequencial_nota_saida
$$;
