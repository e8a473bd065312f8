-- korva_fis.pkg_imposto__soma(nota, imposto, tributacao, base): the sum of the invoice's tax lines (base or tax), 0 when none. Helper of the functions below.
CREATE FUNCTION korva_fis.pkg_imposto__soma(p_nota numeric, p_imposto numeric, p_tributacao numeric, p_base boolean)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(CASE WHEN p_base THEN t.base_calculo ELSE t.imposto_debitado END), 0)
    FROM korva_fis.tributacao_saida t
   WHERE t.sequencial_nota_saida = p_nota
     AND t.codigo_tipo_imposto = p_imposto
     AND (p_tributacao IS NULL OR t.codigo_tipo_tributacao = p_tributacao)
$$;

-- korva_fis.base_icms(nota): the invoice's own ICMS base.
CREATE FUNCTION korva_fis.base_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT korva_fis.pkg_imposto__soma(p_nota, 1, 1, true) $$;

-- korva_fis.valor_icms(nota): the invoice's own ICMS.
CREATE FUNCTION korva_fis.valor_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT korva_fis.pkg_imposto__soma(p_nota, 1, 1, false) $$;

-- korva_fis.valor_ipi(nota): the invoice's IPI.
CREATE FUNCTION korva_fis.valor_ipi(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT korva_fis.pkg_imposto__soma(p_nota, 2, NULL, false) $$;

-- korva_fis.base_icms_substituicao(nota): the invoice's ICMS substitution base (its ICMS lines of kind 5, "Substituição").
CREATE FUNCTION korva_fis.base_icms_substituicao(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT korva_fis.pkg_imposto__soma(p_nota, 1, 5, true) $$;

-- korva_fis.valor_icms_substituicao(nota): the invoice's ICMS substitution (its ICMS lines of kind 5).
CREATE FUNCTION korva_fis.valor_icms_substituicao(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT korva_fis.pkg_imposto__soma(p_nota, 1, 5, false) $$;

-- korva_fis.aliquota_icms(nota): the rate of the invoice's first own ICMS line, 0 when none.
CREATE FUNCTION korva_fis.aliquota_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT t.aliquota
                     FROM korva_fis.tributacao_saida t
                    WHERE t.sequencial_nota_saida = p_nota
                      AND t.codigo_tipo_imposto = 1
                      AND t.codigo_tipo_tributacao = 1
                    ORDER BY t.id_tributacao_saida
                    LIMIT 1), 0)
$$;
