-- korva_fis.pkg_cte__gravar_averbacao(id, cancelamento, situacao, xml, numero, data): writes an endorsement outcome on all insurance rows of the CT-e, its trip order's insurance numbers and the MDF-e endorsement row that carries it.
CREATE FUNCTION korva_fis.pkg_cte__gravar_averbacao(p_id_cte numeric, p_cancelamento integer, p_situacao varchar,
                                                    p_xml text, p_numero varchar, p_data timestamp)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF p_situacao = 'P' THEN
    UPDATE korva_fis.cte_seguro SET situacao_averbacao = 'P' WHERE id_cte = p_id_cte;
  ELSIF p_cancelamento = 0 THEN
    UPDATE korva_fis.cte_seguro
       SET origem_averbacao = 'A', xml_retorno_averbacao = p_xml, numero_averbacao = p_numero,
           usuario_averbacao = upper(session_user), data_averbacao = p_data, situacao_averbacao = 'A'
     WHERE id_cte = p_id_cte;
    UPDATE korva_fis.cte_viagem_pedido_seguro vs
       SET numero_averbacao = p_numero
     WHERE vs.id_cte_viagem_pedido IN (SELECT vp.id_cte_viagem_pedido FROM korva_fis.cte_viagem_pedido vp
                                        WHERE vp.id_cte = p_id_cte)
       AND vs.id_seguradora IN (SELECT s.id_seguradora FROM korva_fis.cte_seguro s WHERE s.id_cte = p_id_cte);
    INSERT INTO korva_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao)
    SELECT nextval('korva_fis.sq_mdfe_seguro_averbacao'), x.id_mdfe_seguro, p_numero
      FROM (SELECT ms.id_mdfe_seguro
              FROM korva_fis.mdfe_seguro ms
             WHERE ms.id_mdfe IN (SELECT md.id_mdfe FROM korva_fis.mdfe_documento md WHERE md.id_cte = p_id_cte)
               AND NOT EXISTS (SELECT 1 FROM korva_fis.mdfe_seguro_averbacao a
                                WHERE a.id_mdfe_seguro = ms.id_mdfe_seguro AND a.numero_averbacao = p_numero)
             ORDER BY ms.id_mdfe_seguro
             LIMIT 1) x;
  ELSE
    UPDATE korva_fis.cte_seguro
       SET xml_retorno_cancelamento = p_xml, numero_averbacao = p_numero,
           usuario_cancelamento = upper(session_user), data_cancelamento = p_data, situacao_averbacao = 'C'
     WHERE id_cte = p_id_cte;
    DELETE FROM korva_fis.mdfe_seguro_averbacao a
     WHERE a.numero_averbacao = p_numero
       AND a.id_mdfe_seguro IN (SELECT ms.id_mdfe_seguro
                                  FROM korva_fis.mdfe_seguro ms
                                  JOIN korva_fis.mdfe_documento md ON md.id_mdfe = ms.id_mdfe
                                 WHERE md.id_cte = p_id_cte);
  END IF;
END $$;
