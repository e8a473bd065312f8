-- Returns of customers: what the return prints read of their inbound
-- invoice, and the write-back of a printed return.

-- korva_mat.natureza_devolucao(nota): the nature of operation of an inbound
-- invoice, that of its item of the greatest value; null without items.
CREATE FUNCTION korva_mat.natureza_devolucao(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT i.codigo_natureza_operacao
    FROM korva_mat.item_entrada i
   WHERE i.sequencial_nota_entrada = p_nota AND i.codigo_natureza_operacao IS NOT NULL
   ORDER BY i.valor_total DESC NULLS LAST, i.sequencial_item_entrada
   LIMIT 1
$$;

-- korva_mat.f_natureza_operacao(nota): the invoice's natures as printed,
-- each once, in order, joined by "/".
CREATE FUNCTION korva_mat.f_natureza_operacao(p_nota numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$ SELECT korva_mat.concatena_cfop_entrada(p_nota) $$;

-- korva_mat.f_aliquota_icms(nota): the rate of the invoice's own ICMS lines
-- (tax type 1, treatment 1); null when it has none.
CREATE FUNCTION korva_mat.f_aliquota_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT max(t.aliquota)
    FROM korva_mat.tributacao_entrada t
   WHERE t.sequencial_nota_entrada = p_nota AND t.codigo_tipo_imposto = 1 AND t.codigo_tipo_tributacao = 1
$$;

-- korva_mat.f_valor_ipi(nota): the IPI of the invoice's tax lines (tax type
-- 2), 0 when none.
CREATE FUNCTION korva_mat.f_valor_ipi(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT korva_mat.pkg_imposto_entrada__soma(p_nota, 2, NULL, false) $$;

-- korva_ven.pkg_devolucao__marca_impressa(devolucao, nota, empresa): a
-- return printed under the form number nota: 'I' with the number, and the
-- company's counter moved to it, never back (a counter moved back would
-- draw printed numbers again). Answers the returns marked (0: it is gone).
-- The caller commits, which ends the numbering lock.
CREATE FUNCTION korva_ven.pkg_devolucao__marca_impressa(p_devolucao numeric, p_nota numeric, p_empresa numeric)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
  v_marcadas integer;
BEGIN
  UPDATE korva_ven.devolucao_cliente
     SET situacao = 'I', numero_nota_entrada = p_nota
   WHERE id_devolucao_cliente = p_devolucao;
  GET DIAGNOSTICS v_marcadas = ROW_COUNT;
  UPDATE korva_mat.nota_saida_sequencia
     SET sequencia_nota = greatest(sequencia_nota, p_nota)
   WHERE codigo_empresa = p_empresa;
  RETURN v_marcadas;
END;
$$;
