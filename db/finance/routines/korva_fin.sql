-- korva_fin.valor_indice(indice, data): the index's value on the day, 1 for an empty index or a day without value.
CREATE FUNCTION korva_fin.valor_indice(p_codigo_indice numeric, p_data timestamp without time zone) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT i.valor FROM korva_fin.indice_valor i
                    WHERE i.codigo_indice = p_codigo_indice
                      AND i.data = date_trunc('day', p_data)), 1)
$$;
-- korva_fin.parcela(titulo): the title's parcel number, the digits after the
-- last "/" or "-" of NUMERO_TITULO ('1' when it has none). Does no more than
-- the boleto's callers expect.
CREATE FUNCTION korva_fin.parcela(p_sequencial_titulo_receber numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(korva.so_numero(pg_catalog.substring(t.numero_titulo, '[/-]([^/-]*)$')), ''), '1')
    FROM korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- The portfolio a title is in now: the one of its bordereau while it was not
-- returned to collection, else the one of its collection species.
CREATE FUNCTION korva_fin.carteira_atual(p_sequencial_titulo_receber numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN b.sequencial_bordero IS NOT NULL AND coalesce(t.retornado_carteira_cobranca, 0) <> 1
              THEN b.codigo_carteira ELSE e.codigo_carteira END::varchar
    FROM korva_fin.titulo_receber t
    LEFT JOIN korva_fin.bordero b ON b.sequencial_bordero = t.sequencial_bordero
    LEFT JOIN korva_fin.especie_cobranca e ON e.id_especie_cobranca = t.id_especie_cobranca
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- A title's value converted by its exchange gain or loss: the value open on
-- the day in the gain-or-loss index (the open value times that index's value
-- on the day), plus the gain or loss recorded.
CREATE FUNCTION korva_fin.valor_titulo_lucro_perda(p_sequencial_titulo_receber numeric,
                                                   p_data timestamp without time zone) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT pg_catalog.round(
           korva_fin.pkg_titulo_receber__valor_aberto(t.sequencial_titulo_receber, p_data)
           * korva_fin.valor_indice(t.codigo_indice_lucro_perda, p_data)
           + coalesce(t.valor_lucro_perda, 0), 2)
    FROM korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- A credit-limit request a user enters is pending and names that user: the
-- judgement (situation, approved value) is not the requester's to write. A user
-- enters, changes or deletes requests only in a session company with the credit
-- control on and with that company's SOLICITAR_CREDITO, as the requests' screen
-- opens only then. The owner and a loader that may write the approved value
-- write as they are.
CREATE FUNCTION korva_fin.limite_solicitacao_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_empresa numeric := korva.pkg_korva__get_empresa();
BEGIN
  IF has_column_privilege(current_user, 'korva_fin.limite_solicitacao', 'valor_aprovado', 'INSERT') THEN
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'INSERT' AND NEW.situacao IS DISTINCT FROM 'P' THEN
    RAISE EXCEPTION 'Uma solicitação de limite de crédito é incluída pendente.' USING ERRCODE = '42501';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM korva_ven.parametros p
                  WHERE p.codigo_empresa = v_empresa AND coalesce(p.ativar_controle_anali_credito, 0) = 1) THEN
    RAISE EXCEPTION 'Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas "Ativar Controle de Análise de Crédito" estiver marcado. Por favor, verifique!'
      USING ERRCODE = '42501';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM korva_ven.permissao_analise_credito a
                  WHERE a.codigo_empresa = v_empresa AND a.usuario = upper(session_user)
                    AND coalesce(a.solicitar_credito, 0) = 1) THEN
    RAISE EXCEPTION 'Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito.'
      USING ERRCODE = '42501';
  END IF;
  IF TG_OP = 'DELETE' THEN
    RETURN OLD;
  END IF;
  IF TG_OP = 'INSERT' THEN
    NEW.usuario := upper(session_user);
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER limite_solicitacao_confere BEFORE INSERT OR UPDATE OR DELETE ON korva_fin.limite_solicitacao
  FOR EACH ROW EXECUTE FUNCTION korva_fin.limite_solicitacao_confere();
