-- korva_ven.pkg_condicao_desconto__condicao(empresa, representante, cliente, especie, condicao): the first discount
-- condition (lowest key) whose company, agent, customer, charge species and payment condition are the order's or
-- empty (an empty key matches every value).
CREATE FUNCTION korva_ven.pkg_condicao_desconto__condicao(p_codigo_empresa numeric, p_codigo_representante numeric,
                                                          p_codigo_cliente numeric, p_especie numeric, p_condicao numeric)
RETURNS korva_ven.condicao_desconto
LANGUAGE sql STABLE AS $$
  SELECT cd.* FROM korva_ven.condicao_desconto cd
   WHERE (cd.codigo_empresa IS NULL OR cd.codigo_empresa = p_codigo_empresa)
     AND (cd.codigo_representante IS NULL OR cd.codigo_representante = p_codigo_representante)
     AND (cd.codigo_cliente IS NULL OR cd.codigo_cliente = p_codigo_cliente)
     AND (cd.sequencial_especie_cobranca IS NULL OR cd.sequencial_especie_cobranca = p_especie)
     AND (cd.sequencial_condicao_pagamento IS NULL OR cd.sequencial_condicao_pagamento = p_condicao)
   ORDER BY cd.id_condicao_desconto
   LIMIT 1
$$;

-- The six values of that condition, 0 without one.
CREATE FUNCTION korva_ven.pkg_condicao_desconto__desconto_promocional(p_e numeric, p_r numeric, p_c numeric, p_s numeric, p_p numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((korva_ven.pkg_condicao_desconto__condicao(p_e, p_r, p_c, p_s, p_p)).desconto_promocional, 0)
$$;
CREATE FUNCTION korva_ven.pkg_condicao_desconto__desconto_promocional_ate(p_e numeric, p_r numeric, p_c numeric, p_s numeric, p_p numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((korva_ven.pkg_condicao_desconto__condicao(p_e, p_r, p_c, p_s, p_p)).desconto_promocional_ate, 0)
$$;
CREATE FUNCTION korva_ven.pkg_condicao_desconto__desconto_especial(p_e numeric, p_r numeric, p_c numeric, p_s numeric, p_p numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((korva_ven.pkg_condicao_desconto__condicao(p_e, p_r, p_c, p_s, p_p)).desconto_especial, 0)
$$;
CREATE FUNCTION korva_ven.pkg_condicao_desconto__desconto_especial_ate(p_e numeric, p_r numeric, p_c numeric, p_s numeric, p_p numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((korva_ven.pkg_condicao_desconto__condicao(p_e, p_r, p_c, p_s, p_p)).desconto_especial_ate, 0)
$$;
CREATE FUNCTION korva_ven.pkg_condicao_desconto__desconto_financeiro(p_e numeric, p_r numeric, p_c numeric, p_s numeric, p_p numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((korva_ven.pkg_condicao_desconto__condicao(p_e, p_r, p_c, p_s, p_p)).desconto_financeiro, 0)
$$;
CREATE FUNCTION korva_ven.pkg_condicao_desconto__desconto_financeiro_ate(p_e numeric, p_r numeric, p_c numeric, p_s numeric, p_p numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((korva_ven.pkg_condicao_desconto__condicao(p_e, p_r, p_c, p_s, p_p)).desconto_financeiro_ate, 0)
$$;
