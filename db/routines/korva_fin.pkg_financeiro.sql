-- korva_fin.pkg_financeiro__vencimento_prorrogado(empresa, data): the first working day (Monday to Friday) on or after the date.
CREATE FUNCTION korva_fin.pkg_financeiro__vencimento_prorrogado(p_codigo_empresa numeric, p_data timestamp without time zone)
RETURNS timestamp without time zone
LANGUAGE sql IMMUTABLE AS $$
  SELECT date_trunc('day', p_data)
         + CASE extract(isodow FROM p_data) WHEN 6 THEN interval '2 days' WHEN 7 THEN interval '1 day'
                ELSE interval '0' END
$$;
