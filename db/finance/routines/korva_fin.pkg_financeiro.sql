-- The due date to use for a company: the day itself when it is a business
-- day, else the next day that is neither a Saturday, a Sunday nor a holiday
-- of the company (korva_fin.feriado_empresa). Null for a null date.
CREATE FUNCTION korva_fin.pkg_financeiro__vencimento_prorrogado(p_codigo_empresa numeric,
                                                                p_data timestamp without time zone)
  RETURNS timestamp(0) without time zone
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_dia timestamp(0) without time zone := pg_catalog.date_trunc('day', p_data);
BEGIN
  IF v_dia IS NULL THEN
    RETURN NULL;
  END IF;
  -- A year of holidays in a row is no calendar; stop there.
  FOR i IN 1..366 LOOP
    EXIT WHEN EXTRACT(ISODOW FROM v_dia) < 6
          AND NOT EXISTS (SELECT 1 FROM korva_fin.feriado_empresa f
                           WHERE f.codigo_empresa = p_codigo_empresa AND f.data = v_dia);
    v_dia := v_dia + interval '1 day';
  END LOOP;
  RETURN v_dia;
END $$;
