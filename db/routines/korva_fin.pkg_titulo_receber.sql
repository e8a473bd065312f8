-- The receivable title number: the base number, the separator and the parcel
-- written with the format (a number format of to_char; none: the plain
-- integer). An empty separator or format takes the company's own, from
-- korva_fin.parametros. Does no more than the module's callers expect.
CREATE FUNCTION korva_fin.pkg_titulo_receber__formatanumerotituloreceber(
  p_codigo_empresa numeric, p_numero_titulo varchar, p_parcela numeric,
  p_separador varchar, p_formato varchar) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_separador varchar := nullif(p_separador, '');
  v_formato   varchar := nullif(p_formato, '');
  v_separador_empresa varchar;
  v_formato_empresa   varchar;
BEGIN
  SELECT p.separador_sufixo_parcela, p.formato_sufixo_parcela
    INTO v_separador_empresa, v_formato_empresa
    FROM korva_fin.parametros p
   WHERE p.codigo_empresa = p_codigo_empresa;
  v_separador := coalesce(v_separador, v_separador_empresa);
  v_formato := coalesce(v_formato, v_formato_empresa);
  RETURN concat(p_numero_titulo, v_separador,
                CASE WHEN v_formato IS NULL THEN pg_catalog.trunc(p_parcela)::text
                     ELSE pg_catalog.btrim(pg_catalog.to_char(p_parcela, v_formato)) END);
END $$;
