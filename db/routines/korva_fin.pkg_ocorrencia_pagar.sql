-- Whether the session's user may use an occurrence type of payable titles:
-- 1 for a type no user is listed for, or one the user is listed for; 0
-- otherwise, also for a type that does not exist.
CREATE FUNCTION korva_fin.pkg_ocorrencia_pagar__permissao_usuario(p_id_ocorrencia_pagar numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM korva_fin.ocorrencia_pagar o
                                WHERE o.id_ocorrencia_pagar = p_id_ocorrencia_pagar) THEN 0
              WHEN NOT EXISTS (SELECT 1 FROM korva_fin.ocorrencia_pagar_usuario u
                                WHERE u.id_ocorrencia_pagar = p_id_ocorrencia_pagar) THEN 1
              WHEN EXISTS (SELECT 1 FROM korva_fin.ocorrencia_pagar_usuario u
                            WHERE u.id_ocorrencia_pagar = p_id_ocorrencia_pagar
                              AND u.usuario = upper(session_user)) THEN 1
              ELSE 0 END::numeric
$$;
