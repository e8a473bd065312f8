-- korva_ven.pkg_disponibilidade_produto__estoque_disponivel_cota(empresa, produto, regiao, setor, data, campanha):
-- what the region may still sell of the product on the day: the day's allocation (initial plus reallocated) less
-- what was sold; 0 when the region has no allocation that day. The sector and the campaign are accepted: no
-- allocation is kept by them.
CREATE FUNCTION korva_ven.pkg_disponibilidade_produto__estoque_disponivel_cota(
  p_codigo_empresa numeric, p_sequencial_produto numeric, p_sequencial_regiao_venda numeric,
  p_sequencial_setor_venda numeric, p_data timestamp without time zone, p_id_campanha_fifo numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(coalesce(r.quantidade_inicial, 0) + coalesce(r.quantidade_realocada, 0) - coalesce(r.vendido, 0)), 0)
    FROM korva_ven.disponibilidade_venda v
    JOIN korva_ven.disponibilidade_produto p ON p.id_disponibilidade_venda = v.id_disponibilidade_venda
    JOIN korva_ven.disponibilidade_regiao r ON r.id_disponibilidade_produto = p.id_disponibilidade_produto
   WHERE v.codigo_empresa = p_codigo_empresa
     AND v.data = date_trunc('day', p_data)
     AND p.sequencial_produto = p_sequencial_produto
     AND r.sequencial_regiao_venda = p_sequencial_regiao_venda
$$;
