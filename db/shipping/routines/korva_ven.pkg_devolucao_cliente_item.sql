-- Returns printed on the Paquimbeira form: the batches of a returned item and
-- the final marking of a printed return.

-- korva_ven.pkg_devolucao_cliente_item__numero_lote(item): the item's batch
-- numbers in batch order joined by commas; null without batches.
CREATE FUNCTION korva_ven.pkg_devolucao_cliente_item__numero_lote(p_id_devolucao_cliente_item numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(l.numero_lote, ',' ORDER BY l.numero_lote)
    FROM korva_ven.devolucao_cliente_item_lote l
   WHERE l.id_devolucao_cliente_item = p_id_devolucao_cliente_item AND l.numero_lote IS NOT NULL
$$;

-- korva_ven.pkg_devolucao__marca_paquimbeira(devolucao, nota): the return
-- 'I' and the form number stamped as the document of its items' batches.
-- The caller commits.
CREATE FUNCTION korva_ven.pkg_devolucao__marca_paquimbeira(p_id_devolucao_cliente numeric, p_nota numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE korva_ven.devolucao_cliente
     SET situacao = 'I'
   WHERE id_devolucao_cliente = p_id_devolucao_cliente;
  UPDATE korva_ven.conta_corrente_produto c
     SET documento = p_nota
   WHERE c.seq_conta_corrente IN (SELECT l.sequencial_conta_corrente
                                    FROM korva_ven.devolucao_cliente_item_lote l
                                    JOIN korva_ven.devolucao_cliente_item i
                                      ON l.id_devolucao_cliente_item = i.id_devolucao_cliente_item
                                    JOIN korva_ven.devolucao_cliente_nota d
                                      ON i.id_devolucao_cliente_nota = d.id_devolucao_cliente_nota
                                   WHERE d.id_devolucao_cliente = p_id_devolucao_cliente);
END $$;
