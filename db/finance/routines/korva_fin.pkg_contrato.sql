-- What is still to be paid by an expense contract: its titles neither
-- written off nor tied to another inbound invoice (the invoice given keeps
-- its own title counted as open).
CREATE FUNCTION korva_fin.pkg_contrato__valor_pendente(p_id_contrato numeric, p_sequencial_nota_entrada numeric)
  RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(coalesce(t.valor, 0)), 0)
    FROM korva_fin.titulo_pagar t
   WHERE t.id_contrato = p_id_contrato
     AND t.data_baixa IS NULL
     AND NOT EXISTS (SELECT 1 FROM korva_mat.nota_entrada n
                      WHERE n.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                        AND n.sequencial_nota_entrada IS DISTINCT FROM p_sequencial_nota_entrada)
$$;
