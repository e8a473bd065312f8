-- korva_ven.calcula_peso_itens_pedido(pedido): the order's weight in kilograms,
-- also before shipping: a shipped line's weighed quantity, else a unit line's
-- quantity by the average weight, else a weight line's quantity (the order
-- list's rule).
CREATE FUNCTION korva_ven.calcula_peso_itens_pedido(p_sequencial_pedido numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(korva_ven.pkg_pedido__peso_item(i, p)), 0)
    FROM korva_ven.item_pedido i
    LEFT JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
   WHERE i.sequencial_pedido = p_sequencial_pedido
$$;

-- korva_ven.concatena_romaneio(pesagem): the load lists of a weighing (without
-- a master, and their children) as one text, their numbers joined by ", ".
CREATE FUNCTION korva_ven.concatena_romaneio(p_id_pesagem numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(r.sequencial_romaneio::text, ', ' ORDER BY r.sequencial_romaneio)
    FROM korva_ven.romaneio r
   WHERE r.id_pesagem = p_id_pesagem AND r.sequencial_romaneio_mestre IS NULL
      OR r.sequencial_romaneio_mestre IN (SELECT m.sequencial_romaneio FROM korva_ven.romaneio m
                                           WHERE m.id_pesagem = p_id_pesagem
                                             AND m.sequencial_romaneio_mestre IS NULL)
$$;

-- korva_ven.natureza_nota(nota): the invoice's operation code (CFOP): of its first ICMS line; until its taxes are completed (no ICMS line yet), the lowest of its items' ICMS rules (korva_ven.pkg_nota_saida__regra_icms).
-- In PL/pgSQL, whose plans the connection keeps: a SQL function's statements are planned again at every call, and
-- the invoicing run asks for every invoice.
CREATE FUNCTION korva_ven.natureza_nota(p_sequencial_nota_saida numeric) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN coalesce(
    (SELECT min(t.codigo_natureza_operacao)
       FROM korva_fis.tributacao_saida t
      WHERE t.sequencial_nota_saida = p_sequencial_nota_saida
        AND t.codigo_tipo_imposto = 1),
    -- each item's rule as korva_ven.pkg_nota_saida__regra_icms finds it, in one statement for the invoice
    (SELECT min(g.codigo_natureza_operacao)
       FROM korva_mat.item_saida_produto i
       JOIN korva_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida
       JOIN korva_fin.cliente cli ON cli.codigo_cliente = n.codigo_cliente
       JOIN korva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
      CROSS JOIN LATERAL (
            SELECT g.codigo_natureza_operacao
              FROM korva_mat.estado est
              JOIN korva_ven.item_grupo_icms g ON g.sequencial_grupo_icms = pr.sequencial_grupo_icms
                                              AND g.sequencial_categoria_pedido = n.sequencial_categoria_pedido
                                              AND g.destino = est.codigo_regiao_uf
             WHERE est.uf = cli.uf
             ORDER BY g.id_item_grupo_icms
             LIMIT 1) g
      WHERE i.sequencial_nota_saida = p_sequencial_nota_saida));
END $$;

-- korva_ven.codigo_natureza(nota): the invoice's operation code (korva_ven.natureza_nota), as text.
CREATE FUNCTION korva_ven.codigo_natureza(p_sequencial_nota_saida numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT to_char(korva_ven.natureza_nota(p_sequencial_nota_saida), 'FM9999')::varchar
$$;

-- korva_ven.descricao_natureza(nota): the description of that operation code.
-- In PL/pgSQL, as korva_ven.natureza_nota.
CREATE FUNCTION korva_ven.descricao_natureza(p_sequencial_nota_saida numeric) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT n.descricao
            FROM korva_mat.natureza_operacao n
           -- The code once, not once for each row of the table scanned.
           WHERE n.codigo_natureza_operacao = (SELECT korva_ven.natureza_nota(p_sequencial_nota_saida)));
END $$;

-- korva_ven.peso_bruto_produto(produto, peso, pecas, caixas): the net weight plus the packaging
-- weight of each box (pieces are accepted and not used).
CREATE FUNCTION korva_ven.peso_bruto_produto(sequencial_produto numeric, peso numeric, quantidade_peca numeric,
                                             quantidade_caixa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(peso_bruto_produto.peso, 0)
         + coalesce(peso_bruto_produto.quantidade_caixa, 0)
           * coalesce((SELECT e.peso FROM korva_ven.produto p JOIN korva_ven.embalagem e ON e.id_embalagem = p.id_embalagem
                        WHERE p.sequencial_produto = peso_bruto_produto.sequencial_produto), 0)
$$;

-- korva_ven.atualiza_hist_credito_cliente(cliente, atualizou, empresa): stores a history row of the
-- customer's credit from the credit functions and answers 1.
CREATE FUNCTION korva_ven.atualiza_hist_credito_cliente(p_codigo_cliente numeric, p_atualizou numeric,
                                                        p_empresa_local numeric) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v_credito numeric := korva_fin.pkg_cliente__limite_credito(p_codigo_cliente);
  v_debito numeric := korva_fin.pkg_cliente__valor_debito(p_codigo_cliente);
  v_pendente numeric := korva_fin.pkg_cliente__pedidos_pendentes(p_codigo_cliente, 0, 0);
BEGIN
  INSERT INTO korva_ven.historico_limite_credito_rpl
         (codigo_cliente, codigo_empresa_local, data_atualizacao, valor_credito_total, valor_debito_financeiro,
          valor_debito_pedidos_pendentes, valor_debito_total, valor_disponivel, observacao_atualizacao,
          situacao_atualizacao)
  VALUES (p_codigo_cliente, p_empresa_local, korva.sysdate(), v_credito, v_debito, v_pendente,
          v_debito + v_pendente, v_credito - v_debito - v_pendente, 'LIMITE ATUALIZADO', 1);
  RETURN 1;
END $$;

-- korva_ven.quantidade_notas_romaneio(romaneio): the load list's outbound invoices, cancelled and returned ones left out.
CREATE FUNCTION korva_ven.quantidade_notas_romaneio(p_sequencial_romaneio numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT count(*)::numeric FROM korva_mat.nota_saida n
   WHERE n.sequencial_romaneio = p_sequencial_romaneio AND coalesce(n.situacao, ' ') NOT IN ('C', 'R')
$$;

-- korva_ven.quantidade_pedidos_romaneio(romaneio): the load list's orders, cancelled ones left out.
CREATE FUNCTION korva_ven.quantidade_pedidos_romaneio(p_sequencial_romaneio numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT count(*)::numeric FROM korva_ven.pedido p
   WHERE p.sequencial_romaneio = p_sequencial_romaneio AND coalesce(p.situacao, ' ') <> 'C'
$$;
