-- korva_mat.pkg_integracao_api__grava_token(api, token, validade): an outside service's new access token and
-- until when it is used. Users have no right on the token column; this owner routine writes it for a user
-- of a company one of the service's resources serves (as korva.segredo reads it).
CREATE FUNCTION korva_mat.pkg_integracao_api__grava_token(p_id_integracao_api numeric, p_token varchar,
                                                          p_validade timestamp) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM korva_mat.integracao_recurso r
                  WHERE r.id_integracao_api = p_id_integracao_api
                    AND korva.permissao_empresa(r.codigo_empresa) = 1) THEN
    RAISE EXCEPTION 'Usuário % sem permissão na integração %', upper(session_user),
      coalesce(p_id_integracao_api::text, '(nenhuma)') USING ERRCODE = '42501';
  END IF;
  UPDATE korva_mat.integracao_api SET token = p_token, validade_token = p_validade
   WHERE id_integracao_api = p_id_integracao_api;
END $$;
REVOKE EXECUTE ON FUNCTION korva_mat.pkg_integracao_api__grava_token(numeric, varchar, timestamp) FROM PUBLIC;
