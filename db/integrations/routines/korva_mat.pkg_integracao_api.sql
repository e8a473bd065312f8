-- Stores the token an outside service gave at login (and, when given, until
-- when it holds), for a user who may read it (korva.segredo's right: a user of
-- a company one of the service's resources serves); users have no right on
-- the column itself. Only a service that renews its token at a login
-- resource ('Token', 'Authenticate') has it written here (a static token,
-- the Multi CT-e's, is the administrator's), and no validity beyond a day
-- from the server's clock: no login we call grants longer, and a far one
-- would keep a dead token in use.
CREATE FUNCTION korva_mat.pkg_integracao_api__grava_token(p_id numeric, p_token varchar,
                                                          p_validade timestamp(0) without time zone DEFAULT NULL)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  -- Raises for anyone else.
  PERFORM korva.segredo('API_TOKEN', p_id);
  IF NOT EXISTS (SELECT 1 FROM korva_mat.integracao_recurso r
                  WHERE r.id_integracao_api = p_id AND upper(r.nome_recurso) IN ('TOKEN', 'AUTHENTICATE')) THEN
    RAISE EXCEPTION 'A integração % não renova token: ele não é gravado pelo módulo.', p_id USING ERRCODE = '42501';
  END IF;
  IF p_validade > korva.sysdate() + interval '1 day' THEN
    RAISE EXCEPTION 'Validade do token além da que o serviço concede: %.', p_validade USING ERRCODE = '42501';
  END IF;
  UPDATE korva_mat.integracao_api a
     SET token = p_token,
         validade_token = CASE WHEN p_validade IS NULL THEN a.validade_token ELSE p_validade END
   WHERE a.id_integracao_api = p_id;
END;
$$;
REVOKE EXECUTE ON FUNCTION korva_mat.pkg_integracao_api__grava_token(numeric, varchar, timestamp) FROM PUBLIC;
