-- korva_mat.pkg_nota_entrada__ppl_divergencia_nota(sequencial_nota): one row per material of the invoice
-- comparing the invoice with its physical reception and the complement invoices of it: quantities (pieces)
-- and weights (kg), their differences, and the weight difference a manual adjustment would have to take.
-- Re-invoicing, stock adjustments, outbound and return invoices of the invoice count 0 here.
CREATE FUNCTION korva_mat.pkg_nota_entrada__ppl_divergencia_nota(p_sequencial_nota numeric)
RETURNS TABLE (codigo_material numeric, descricao_material varchar, unidade_entrada varchar, tolerancia numeric,
               qtde_nota numeric, peso_nota numeric, qtde_recepcao numeric, peso_recepcao numeric,
               qtde_refaturamento numeric, peso_refaturamento numeric, ajuste_entrada numeric,
               ajuste_entrada_pc numeric, ajuste_saida numeric, ajuste_saida_pc numeric, quantidade_saida numeric,
               peso_saida numeric, peso_nf_complemento numeric, qtde_nf_complemento numeric,
               peso_nf_devolucao numeric, qtde_nf_devolucao numeric, diferenca_qtde numeric,
               diferenca_peso numeric, diferenca_ajuste_manual numeric)
LANGUAGE sql STABLE AS $$
  WITH nota AS (
    SELECT n.nota_entrada, n.serie, n.codigo_empresa, n.codigo_fornecedor FROM korva_mat.nota_entrada n
     WHERE n.sequencial_nota_entrada = p_sequencial_nota),
  itens AS (
    SELECT i.codigo_material, max(i.unidade_entrada) unidade, sum(i.quantidade) qtde,
           sum(i.quantidade * coalesce(m.peso_liquido, 0)) peso
      FROM korva_mat.item_entrada i
      LEFT JOIN korva_mat.material m ON m.codigo_material = i.codigo_material
     WHERE i.sequencial_nota_entrada = p_sequencial_nota
     GROUP BY i.codigo_material),
  recebido AS (
    SELECT p.codigo_material, sum(ir.quantidade) qtde, sum(ir.peso) peso
      FROM nota
      JOIN korva_ven.recepcao_produto r ON r.numero_nota = nota.nota_entrada AND r.serie = nota.serie
           AND r.codigo_empresa = nota.codigo_empresa
      JOIN korva_ven.item_recepcao_produto ir ON ir.id_recepcao_produto = r.id_recepcao_produto
      JOIN korva_ven.produto p ON p.sequencial_produto = ir.sequencial_produto
     GROUP BY p.codigo_material),
  complemento AS (
    SELECT i.codigo_material, sum(i.quantidade) qtde, sum(i.quantidade * coalesce(m.peso_liquido, 0)) peso
      FROM nota
      JOIN korva_mat.nota_entrada c ON c.nota_complemento = nota.nota_entrada AND c.serie_complemento = nota.serie
           AND c.codigo_empresa = nota.codigo_empresa AND c.codigo_fornecedor = nota.codigo_fornecedor
           AND c.sequencial_nota_entrada <> p_sequencial_nota AND coalesce(c.situacao, ' ') <> 'C'
      JOIN korva_mat.item_entrada i ON i.sequencial_nota_entrada = c.sequencial_nota_entrada
      LEFT JOIN korva_mat.material m ON m.codigo_material = i.codigo_material
     GROUP BY i.codigo_material)
  SELECT i.codigo_material, CAST(m.nome AS varchar), CAST(coalesce(i.unidade, m.codigo_unidade_medida) AS varchar),
         m.tolerancia, i.qtde, round(i.peso, 4), coalesce(r.qtde, 0), coalesce(r.peso, 0), 0::numeric, 0::numeric,
         0::numeric, 0::numeric, 0::numeric, 0::numeric, 0::numeric, 0::numeric, round(coalesce(c.peso, 0), 4),
         coalesce(c.qtde, 0), 0::numeric, 0::numeric, coalesce(r.qtde, 0) - i.qtde - coalesce(c.qtde, 0),
         round(coalesce(r.peso, 0) - i.peso - coalesce(c.peso, 0), 4),
         round(abs(coalesce(r.peso, 0) - i.peso - coalesce(c.peso, 0)), 4)
    FROM itens i
    LEFT JOIN recebido r ON r.codigo_material = i.codigo_material
    LEFT JOIN complemento c ON c.codigo_material = i.codigo_material
    LEFT JOIN korva_mat.material m ON m.codigo_material = i.codigo_material
   ORDER BY i.codigo_material
$$;
