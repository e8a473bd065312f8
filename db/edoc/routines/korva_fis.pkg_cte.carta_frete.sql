-- korva_fis.pkg_cte__gerar_nota_entrada_carta_frete(id): the inbound invoice that records what the CT-e's freight letters pay the subcontracted carrier (one per letter; a letter that has one keeps it).
CREATE FUNCTION korva_fis.pkg_cte__gerar_nota_entrada_carta_frete(p_id_cte numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM korva_fis.cte_carta_frete WHERE id_cte = p_id_cte) THEN
    RAISE EXCEPTION 'O CTe % não possui carta frete.', p_id_cte;
  END IF;
  INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, numero_nota, nota_entrada, serie,
                                      data_emissao, data_entrada, total_produtos, valor_servico,
                                      sequencial_carta_frete)
  SELECT nextval('korva_mat.sq_nota_entrada_carta_frete'), c.codigo_empresa, c.numero_documento,
         c.numero_documento, c.serie, c.data_emissao, korva.sysdate(), 0,
         coalesce(vp.total_subcontratacao, 0), cf.sequencial_carta_frete
    FROM korva_fis.cte_carta_frete cf
    JOIN korva_fis.cte c ON c.id_cte = cf.id_cte
    LEFT JOIN LATERAL (SELECT p.total_subcontratacao
                         FROM korva_fis.cte_viagem_pedido p
                        WHERE p.id_cte = c.id_cte OR p.id_cte_viagem_pedido = c.id_cte_viagem_pedido
                        ORDER BY p.id_cte_viagem_pedido LIMIT 1) vp ON true
   WHERE cf.id_cte = p_id_cte
     AND cf.sequencial_carta_frete IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM korva_mat.nota_entrada ne
                      WHERE ne.sequencial_carta_frete = cf.sequencial_carta_frete);
END $$;
