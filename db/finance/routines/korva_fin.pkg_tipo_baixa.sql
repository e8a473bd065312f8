-- Whether the session's user may settle with a type: 1 where the type is
-- granted to the user (korva_fin.tipo_baixa_usuario), else 0.
CREATE FUNCTION korva_fin.pkg_tipo_baixa__permissao_usuario(p_codigo_tipo_baixa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM korva_fin.tipo_baixa_usuario u
                            WHERE u.codigo_tipo_baixa = p_codigo_tipo_baixa
                              AND u.usuario = upper(session_user)) THEN 1 ELSE 0 END::numeric
$$;

-- Whether a type may credit an account: 1 where the pair is granted
-- (korva_fin.tipo_baixa_conta_corrente), else 0.
CREATE FUNCTION korva_fin.pkg_tipo_baixa__permissao_conta_corrente(p_codigo_tipo_baixa numeric,
                                                                   p_sequencial_conta_corrente numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM korva_fin.tipo_baixa_conta_corrente c
                            WHERE c.codigo_tipo_baixa = p_codigo_tipo_baixa
                              AND c.sequencial_conta_corrente = p_sequencial_conta_corrente) THEN 1 ELSE 0 END::numeric
$$;
