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

-- A rebate occurrence (a numeric complement that changes the rebate of the
-- title) written or deleted makes the title's ABATIMENTO the sum of the
-- numeric complements of its rebate occurrences, as the title's save rule
-- computes it. Other kinds that change a title change nothing here.
CREATE FUNCTION korva_fin.pkg_ocorrencia_pagar__atualiza_abatimento() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  h korva_fin.historico_ocorrencia%ROWTYPE;
BEGIN
  h := CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
  IF NOT EXISTS (SELECT 1 FROM korva_fin.ocorrencia_pagar o
                  WHERE o.id_ocorrencia_pagar = h.id_ocorrencia_pagar AND o.tipo_complemento = 'N'
                    AND o.campo_modificacao = 'A' AND o.tipo_modificacao = 'A' AND o.atualiza_titulo = 1) THEN
    RETURN NULL;
  END IF;
  UPDATE korva_fin.titulo_pagar t
     SET abatimento = (SELECT coalesce(sum(CAST(replace(x.complemento, ',', '.') AS numeric)), 0)
                         FROM korva_fin.historico_ocorrencia x
                         JOIN korva_fin.ocorrencia_pagar o ON o.id_ocorrencia_pagar = x.id_ocorrencia_pagar
                        WHERE x.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND o.tipo_complemento = 'N'
                          AND o.campo_modificacao = 'A' AND o.tipo_modificacao = 'A' AND o.atualiza_titulo = 1
                          AND replace(x.complemento, ',', '.') ~ '^-?[0-9]+(\.[0-9]+)?$')
   WHERE t.sequencial_titulo_pagar = h.sequencial_titulo_pagar;
  RETURN NULL;
END $$;
CREATE TRIGGER historico_ocorrencia_abatimento AFTER INSERT OR DELETE ON korva_fin.historico_ocorrencia
  FOR EACH ROW EXECUTE FUNCTION korva_fin.pkg_ocorrencia_pagar__atualiza_abatimento();
