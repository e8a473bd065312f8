-- Whether the session's user may use an instruction type: 1 for a type no
-- user is listed for, or one the user is listed for; 0 otherwise, also for
-- a type that does not exist.
CREATE FUNCTION korva_fin.pkg_instrucao_cobranca__permissao_usuario(p_codigo_instrucao_cobranca numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM korva_fin.instrucao_cobranca c
                                WHERE c.codigo_instrucao_cobranca = p_codigo_instrucao_cobranca) THEN 0
              WHEN NOT EXISTS (SELECT 1 FROM korva_fin.instrucao_cobranca_usuario u
                                WHERE u.codigo_instrucao_cobranca = p_codigo_instrucao_cobranca) THEN 1
              WHEN EXISTS (SELECT 1 FROM korva_fin.instrucao_cobranca_usuario u
                            WHERE u.codigo_instrucao_cobranca = p_codigo_instrucao_cobranca
                              AND u.usuario = upper(session_user)) THEN 1
              ELSE 0 END::numeric
$$;
