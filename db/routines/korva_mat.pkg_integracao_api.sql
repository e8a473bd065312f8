-- Stores the token an outside service gave at login (and, when given, until
-- when it holds), for a user of a company one of the service's resources serves;
-- users have no right on the column itself.
CREATE FUNCTION korva_mat.pkg_integracao_api__grava_token(p_id numeric, p_token varchar,
                                                          p_validade timestamp(0) without time zone DEFAULT NULL)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM korva_mat.integracao_recurso r
                  WHERE r.id_integracao_api = p_id
                    AND korva.permissao_empresa(r.codigo_empresa) = 1) THEN
    RAISE EXCEPTION 'Usuário % sem permissão na integração %', upper(session_user), coalesce(p_id::text, '(nenhuma)')
      USING ERRCODE = '42501';
  END IF;
  UPDATE korva_mat.integracao_api a
     SET token = p_token,
         validade_token = CASE WHEN p_validade IS NULL THEN a.validade_token ELSE p_validade END
   WHERE a.id_integracao_api = p_id;
END;
$$;
