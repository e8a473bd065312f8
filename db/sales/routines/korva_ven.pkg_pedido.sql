-- korva_ven.pkg_pedido__cancelar_nota_saida(pedido, nota, reimprimir): the invoice and its NF-e row become 'C' and its open titles are deleted; with reimprimir 1 a copy of the invoice with its items is made in 'G' for the order.
CREATE FUNCTION korva_ven.pkg_pedido__cancelar_nota_saida(
  p_sequencial_pedido numeric, p_sequencial_nota_saida numeric, p_reimprimir_nota numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_nova numeric;
BEGIN
  UPDATE korva_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  UPDATE korva_nfe.nota_fiscal f SET situacao = 'C'
    FROM korva_mat.nota_saida n
   WHERE n.sequencial_nota_saida = p_sequencial_nota_saida AND f.id_nota_fiscal = n.id_nota_fiscal;
  DELETE FROM korva_fin.titulo_receber t
   WHERE t.data_baixa IS NULL
     AND t.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber
                                           FROM korva_fin.relacionamento_titulo_receber r
                                          WHERE r.sequencial_nota_saida = p_sequencial_nota_saida);
  IF p_reimprimir_nota = 1 THEN
    -- The copy is the owner's (no user adds an invoice by hand without ALTERAR_NOTA_SAIDA).
    v_nova := korva_ven.pkg_nota_saida__copia_reimpressao(p_sequencial_nota_saida);
  END IF;
END $$;

-- korva_ven.pkg_pedido__comissao(pedido, produto, tabela): the commission percentage of a line: the percentage of the
-- order representative's commission type, else the order's own commission; 0 when neither is set.
CREATE FUNCTION korva_ven.pkg_pedido__comissao(p_sequencial_pedido numeric, p_sequencial_produto numeric,
                                               p_sequencial_tabela_preco numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT coalesce(tc.percentual, p.comissao)
                     FROM korva_ven.pedido p
                     LEFT JOIN korva_fin.representante r ON r.codigo_representante = p.codigo_representante
                     LEFT JOIN korva_fin.tipo_comissao tc ON tc.id_tipo_comissao = r.id_tipo_comissao
                    WHERE p.sequencial_pedido = p_sequencial_pedido), 0)
$$;
