-- korva_agr.pkg_emissao_receituario__imprime_receituario(agronomo, nota): one prescription per item of the invoice
-- whose base product has a prescription for the culture of its order item, under the agronomist's open
-- registration (ART), numbered on from that registration's last; items already issued are left as they are.
CREATE FUNCTION korva_agr.pkg_emissao_receituario__imprime_receituario(
  p_id_agronomo numeric, p_sequencial_nota_saida numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_art    numeric;
  v_numero numeric;
  v_item   record;
BEGIN
  SELECT a.id_agronomo_art INTO v_art
    FROM korva_agr.agronomo_art a
   WHERE a.id_agronomo = p_id_agronomo AND a.encerrado = 0
   ORDER BY a.id_agronomo_art DESC
   LIMIT 1;
  IF v_art IS NULL THEN
    RAISE EXCEPTION 'O agrônomo % não possui ART em aberto.', p_id_agronomo;
  END IF;
  -- The registration numbers under a lock until the transaction ends, so two workstations never give one
  -- number twice (users may not lock its row).
  PERFORM pg_advisory_xact_lock(pg_catalog.hashtext('korva_agr.agronomo_art'), v_art::integer);
  SELECT coalesce(max(e.numero_receita), 0) INTO v_numero
    FROM korva_agr.emissao_receituario e
   WHERE e.id_agronomo_art = v_art;
  FOR v_item IN
    SELECT i.sequencial_item_saida_produto,
           (SELECT r.id_receituario
              FROM korva_ven.produto pp, korva_mat.material m, korva_ven.item_pedido ip, korva_agr.receituario r
             WHERE pp.codigo_material = m.codigo_material
               AND p.codigo_material = m.codigo_material
               AND pp.codigo_unidade_medida = m.codigo_unidade_medida
               AND pp.quantidade_caixa = 1
               AND ip.sequencial_produto = pp.sequencial_produto
               AND ip.sequencial_pedido = n.sequencial_pedido
               AND ip.id_cultura IS NOT NULL
               AND r.sequencial_produto = pp.sequencial_produto
               AND r.id_cultura = ip.id_cultura
             ORDER BY ip.sequencial_item_pedido, r.id_receituario
             LIMIT 1) id_receituario
      FROM korva_mat.item_saida_produto i, korva_ven.produto p, korva_mat.nota_saida n
     WHERE i.sequencial_nota_saida = p_sequencial_nota_saida
       AND n.sequencial_nota_saida = i.sequencial_nota_saida
       AND p.sequencial_produto = i.sequencial_produto
       AND NOT EXISTS (SELECT 1 FROM korva_agr.emissao_receituario e
                        WHERE e.id_item_saida_produto = i.sequencial_item_saida_produto)
     ORDER BY i.sequencial_item_saida_produto
  LOOP
    CONTINUE WHEN v_item.id_receituario IS NULL;
    v_numero := v_numero + 1;
    INSERT INTO korva_agr.emissao_receituario
      (id_emissao_receituario, id_item_saida_produto, id_receituario, id_agronomo_art, numero_receita, data_emissao)
    VALUES (nextval('korva_agr.sq_emissao_receituario'), v_item.sequencial_item_saida_produto,
            v_item.id_receituario, v_art, v_numero, korva.sysdate());
  END LOOP;
END $$;
