-- Ties an instruction recorded for a goods return to that return (once).
CREATE FUNCTION korva_ven.pkg_devolucao_pedido__relaciona_instrucao(p_id_devolucao_pedido numeric,
                                                                    p_sequencial_instrucao_receber numeric)
RETURNS void
LANGUAGE sql AS $$
  INSERT INTO korva_ven.devolucao_pedido_instrucao (id_devolucao_pedido, sequencial_instrucao_receber)
  VALUES (p_id_devolucao_pedido, p_sequencial_instrucao_receber)
  ON CONFLICT DO NOTHING
$$;
