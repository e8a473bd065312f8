-- korva_nfe.pkg_item_nota__gravar_itens(nota, nf, item): writes again the NF-e
-- items (korva_nfe.item_nota_fiscal of nf) of an outbound invoice from one
-- reading of korva_nfe.pkg_item_nota__itens_origem: the one item given, or
-- with item NULL all of them, the NF-e's items the invoice no longer has
-- gone. The caller has locked the NF-e and checked it may be written (the
-- run's invoice of n items costs one reading, not n, each of n rows).
-- Commits nothing.
CREATE FUNCTION korva_nfe.pkg_item_nota__gravar_itens(p_nota numeric, p_nf numeric, p_item numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_exterior boolean;
  v_pedido_cliente varchar;
BEGIN
  DELETE FROM korva_nfe.item_nota_fiscal
   WHERE id_nota_fiscal = p_nf AND (p_item IS NULL OR sequencial_item_origem = p_item);
  -- What the invoice's customer and order give every item, read once: joined to each item, a planner that
  -- believed the orders few walked them all for every item.
  SELECT cli.uf = 'EX' OR cli.tipo_pessoa = 'E', nullif(trim(pe.pedido_cliente), '')
    INTO v_exterior, v_pedido_cliente
    FROM korva_mat.nota_saida ns
    LEFT JOIN korva_fin.cliente cli ON cli.codigo_cliente = ns.codigo_cliente
    LEFT JOIN korva_ven.pedido pe ON pe.sequencial_pedido = ns.sequencial_pedido
   WHERE ns.sequencial_nota_saida = p_nota;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  INSERT INTO korva_nfe.item_nota_fiscal
         (id_item_nota_fiscal, id_nota_fiscal, sequencia, sequencial_item_origem, sequencial_item_pedido,
          sequencial_produto, codigo_produto, descricao, ncm, cfop, unidade_medida, unidade_comercial, unidade_tributavel,
          quantidade, quantidade_comercial, quantidade_tributavel, valor_unitario, valor_unitario_tributavel,
          valor_total, valor_frete, valor_desconto, valor_outros, indicador_total,
          origem, cst_icms, csosn, modalidade_bc, reducao_bc, base_icms, aliquota_icms, valor_icms,
          base_fcp, aliquota_fcp, valor_fcp,
          modalidade_bc_st, margem_st, reducao_bc_st, base_icms_st, aliquota_icms_st, valor_icms_st,
          enquadramento_ipi, cst_ipi, grupo_ipi, base_ipi, aliquota_ipi, valor_ipi,
          cst_pis, base_pis, aliquota_pis, valor_pis, cst_cofins, base_cofins, aliquota_cofins, valor_cofins,
          pedido_cliente, numero_drawnback)
  SELECT nextval('korva_nfe.sq_item_nota_fiscal'), p_nf, o.sequencia, o.sequencial_item_origem,
         o.sequencial_item_pedido, o.sequencial_produto, pr.codigo_produto,
         substr(CASE WHEN v_exterior
                     THEN coalesce(nullif(trim(pr.descricao_exportacao), ''), pr.descricao_faturamento, pr.descricao)
                     ELSE coalesce(nullif(trim(pr.descricao_faturamento), ''), pr.descricao) END, 1, 120),
         nullif(lpad(pg_catalog.regexp_replace(coalesce(cf.codigo_ncm, ''), '[^0-9]', '', 'g'), 8, '0'), '00000000'),
         o.cfop, o.unidade, o.unidade, o.unidade,
         o.quantidade, o.quantidade, o.quantidade, o.valor_unitario, o.valor_unitario,
         o.valor_liquido, o.valor_frete, nullif(o.valor_desconto, 0), o.valor_outros, 1,
         o.origem_mercadoria, o.cst_icms, o.csosn, o.modalidade_bc, o.reducao_bc, o.base_icms, o.aliquota_icms,
         o.valor_icms,
         -- no poverty-fund rate is held: none charged
         0, 0, 0,
         o.modalidade_bc_st, o.margem_st, o.reducao_bc_st, o.base_icms_st, o.aliquota_icms_st, o.valor_icms_st,
         CASE WHEN o.cst_ipi IS NOT NULL THEN '999' END, o.cst_ipi,
         CASE WHEN o.cst_ipi IN ('00', '49', '50', '99') THEN '07' WHEN o.cst_ipi IS NOT NULL THEN '08' END,
         o.base_ipi, o.aliquota_ipi, o.valor_ipi,
         o.cst_pis, o.base_pis, o.aliquota_pis, o.valor_pis, o.cst_cofins, o.base_cofins, o.aliquota_cofins,
         o.valor_cofins, v_pedido_cliente,
         -- the drawback act typed on the order item, its digits as the export group takes them (nDraw)
         nullif(substr(pg_catalog.regexp_replace(coalesce(ip.numero_drawnback, ''), '[^0-9]', '', 'g'), 1, 11), '')
    FROM korva_nfe.pkg_item_nota__itens_origem(p_nota) o
    LEFT JOIN korva_ven.item_pedido ip ON ip.sequencial_item_pedido = o.sequencial_item_pedido
    LEFT JOIN korva_ven.produto pr ON pr.sequencial_produto = o.sequencial_produto
    LEFT JOIN korva_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = pr.id_classificacao_fiscal
   WHERE p_item IS NULL OR o.sequencial_item_origem = p_item
   -- the NF-e's items numbered in the invoice's order, as one by one
   ORDER BY o.sequencia;
END $$;
