-- Stores the token an outside service gave at login (and, when given, until
-- when it holds), for a user who may read it (korva.segredo's right: a user of
-- a company one of the service's resources serves); users have no right on
-- the column itself.
CREATE FUNCTION korva_mat.pkg_integracao_api__grava_token(p_id numeric, p_token varchar,
                                                          p_validade timestamp(0) without time zone DEFAULT NULL)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  -- Raises for anyone else.
  PERFORM korva.segredo('API_TOKEN', p_id);
  UPDATE korva_mat.integracao_api a
     SET token = p_token,
         validade_token = CASE WHEN p_validade IS NULL THEN a.validade_token ELSE p_validade END
   WHERE a.id_integracao_api = p_id;
END;
$$;
REVOKE EXECUTE ON FUNCTION korva_mat.pkg_integracao_api__grava_token(numeric, varchar, timestamp) FROM PUBLIC;
