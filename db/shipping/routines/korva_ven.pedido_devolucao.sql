-- korva_ven.notas_pedido(pedido): the numbers of the order's outbound invoices, in their order, separated by
-- ", " (cancelled ones left out); empty when it has none.
CREATE FUNCTION korva_ven.notas_pedido(p_sequencial_pedido numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(string_agg(n.nota_saida::text, ', ' ORDER BY n.nota_saida, n.sequencial_nota_saida), '')
    FROM korva_mat.nota_saida n
   WHERE n.sequencial_pedido = p_sequencial_pedido
     AND coalesce(n.situacao, ' ') <> 'C'
$$;

-- korva_fin.pkg_cheque_pre__valor_aberto(cheque, data): what the post-dated cheque still owes on that day: its
-- value while it is not settled by then, 0 once settled.
CREATE FUNCTION korva_fin.pkg_cheque_pre__valor_aberto(p_sequencial_cheque_pre numeric,
                                                       p_data timestamp without time zone) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN c.data_baixa IS NULL OR c.data_baixa > p_data THEN coalesce(c.valor, 0) ELSE 0 END
    FROM korva_fin.cheque_pre c
   WHERE c.sequencial_cheque_pre = p_sequencial_cheque_pre
$$;
