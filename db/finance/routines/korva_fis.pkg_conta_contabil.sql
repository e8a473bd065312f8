-- 1 when the chart account has child accounts (it is no leaf and takes no
-- entries), else 0.
CREATE FUNCTION korva_fis.pkg_conta_contabil__possui_filhos(p_codigo_conta_contabil numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM korva_fis.conta_contabil c
                            WHERE c.codigo_conta_pai = p_codigo_conta_contabil) THEN 1 ELSE 0 END::numeric
$$;
