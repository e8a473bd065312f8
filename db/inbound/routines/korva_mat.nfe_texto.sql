-- Routines the NF-e text export reads; each gives the least its query needs.

-- korva_mat.chave_acesso_nfe(chave, tipo): the access key of the NF-e of an
-- outbound ('S') or inbound ('E') invoice; empty when it has none.
CREATE FUNCTION korva_mat.chave_acesso_nfe(p_chave numeric, p_tipo varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT nf.chave_acesso
                     FROM korva_nfe.nota_fiscal nf
                    WHERE nf.id_nota_fiscal = CASE WHEN p_tipo = 'E'
                            THEN (SELECT e.id_nota_fiscal FROM korva_mat.nota_entrada e WHERE e.sequencial_nota_entrada = p_chave)
                            ELSE (SELECT s.id_nota_fiscal FROM korva_mat.nota_saida s WHERE s.sequencial_nota_saida = p_chave) END),
                  '')
$$;

-- korva.codigo_uf_ibge(uf): the IBGE code of a state; null for another text.
CREATE FUNCTION korva.codigo_uf_ibge(p_uf varchar) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE upper(trim(p_uf))
    WHEN 'RO' THEN 11 WHEN 'AC' THEN 12 WHEN 'AM' THEN 13 WHEN 'RR' THEN 14 WHEN 'PA' THEN 15
    WHEN 'AP' THEN 16 WHEN 'TO' THEN 17 WHEN 'MA' THEN 21 WHEN 'PI' THEN 22 WHEN 'CE' THEN 23
    WHEN 'RN' THEN 24 WHEN 'PB' THEN 25 WHEN 'PE' THEN 26 WHEN 'AL' THEN 27 WHEN 'SE' THEN 28
    WHEN 'BA' THEN 29 WHEN 'MG' THEN 31 WHEN 'ES' THEN 32 WHEN 'RJ' THEN 33 WHEN 'SP' THEN 35
    WHEN 'PR' THEN 41 WHEN 'SC' THEN 42 WHEN 'RS' THEN 43 WHEN 'MS' THEN 50 WHEN 'MT' THEN 51
    WHEN 'GO' THEN 52 WHEN 'DF' THEN 53 END
$$;

-- korva.completar_ie(ie, uf, tipo_pessoa): the state registration as the
-- NF-e takes it: "ISENTO" kept, otherwise its digits; empty when there is none.
CREATE FUNCTION korva.completar_ie(p_ie varchar, p_uf varchar, p_tipo_pessoa varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN upper(trim(coalesce(p_ie, ''))) = 'ISENTO' THEN 'ISENTO'
              ELSE pg_catalog.regexp_replace(coalesce(p_ie, ''), '[^0-9]', '', 'g') END
$$;

-- korva_ven.concatena_cfop_saida(nota): the invoice's distinct natures of
-- operation, in order, joined by "/".
CREATE FUNCTION korva_ven.concatena_cfop_saida(p_nota numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(string_agg(c::text, '/' ORDER BY c), '')
    FROM (SELECT DISTINCT i.codigo_natureza_operacao c
            FROM korva_mat.item_saida_produto i
           WHERE i.sequencial_nota_saida = p_nota AND i.codigo_natureza_operacao IS NOT NULL) n
$$;

-- korva_mat.concatena_cfop_entrada(nota): the same for an inbound invoice.
CREATE FUNCTION korva_mat.concatena_cfop_entrada(p_nota numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(string_agg(c::text, '/' ORDER BY c), '')
    FROM (SELECT DISTINCT i.codigo_natureza_operacao c
            FROM korva_mat.item_entrada i
           WHERE i.sequencial_nota_entrada = p_nota AND i.codigo_natureza_operacao IS NOT NULL) n
$$;

-- Sums of an inbound invoice's input tax lines (ICMS is tax type 1; its own
-- treatment 1, substitution 2), 0 when none.
CREATE FUNCTION korva_mat.pkg_imposto_entrada__soma(p_nota numeric, p_imposto numeric, p_tributacao numeric, p_base boolean)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(CASE WHEN p_base THEN t.base_calculo ELSE t.imposto_creditado END), 0)
    FROM korva_mat.tributacao_entrada t
   WHERE t.sequencial_nota_entrada = p_nota
     AND t.codigo_tipo_imposto = p_imposto
     AND (p_tributacao IS NULL OR t.codigo_tipo_tributacao = p_tributacao)
$$;

CREATE FUNCTION korva_mat.f_base_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT korva_mat.pkg_imposto_entrada__soma(p_nota, 1, 1, true) $$;

CREATE FUNCTION korva_mat.f_valor_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT korva_mat.pkg_imposto_entrada__soma(p_nota, 1, 1, false) $$;

CREATE FUNCTION korva_fis.base_icms_substituicao_entr(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT korva_mat.pkg_imposto_entrada__soma(p_nota, 1, 2, true) $$;

CREATE FUNCTION korva_fis.valor_icms_substituicao_entr(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT korva_mat.pkg_imposto_entrada__soma(p_nota, 1, 2, false) $$;
