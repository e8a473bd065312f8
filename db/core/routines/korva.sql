-- korva.sysdate(): the clock time in whole seconds (truncated), in the
-- session's time zone. The setting korva.data_servidor fixes it only for a
-- session user of the role korva_relogio_fixo, which no module role is: the
-- test cluster makes it for its logins; any other session keeps the real clock.
CREATE FUNCTION korva.sysdate() RETURNS timestamp(0) without time zone
LANGUAGE sql VOLATILE SET search_path = pg_catalog, pg_temp AS $$
  SELECT coalesce(
           CASE WHEN EXISTS (SELECT 1 FROM pg_catalog.pg_roles r
                              WHERE r.rolname = 'korva_relogio_fixo'
                                AND pg_catalog.pg_has_role(session_user, r.oid, 'MEMBER'))
                THEN date_trunc('second', nullif(current_setting('korva.data_servidor', true), '')::timestamp) END,
           date_trunc('second', clock_timestamp()::timestamp))::timestamp(0)
$$;

-- korva.sysdate_padrao(): korva.sysdate() for column defaults; a default that
-- named korva.sysdate() itself would pin it, so it could not be dropped and
-- made again.
CREATE FUNCTION korva.sysdate_padrao() RETURNS timestamp(0) without time zone
LANGUAGE sql VOLATILE AS $$ SELECT korva.sysdate() $$;

-- The registry cache's rule relies on rows stamped with the server's clock.
ALTER TABLE korva.cache_cadastro ALTER COLUMN data SET DEFAULT korva.sysdate_padrao();
ALTER TABLE korva_fin.titulo_receber ALTER COLUMN data_criacao SET DEFAULT korva.sysdate_padrao();

-- korva.grava_cache_cadastro(cnpj, uf, xml): the registry cache's one writer.
-- Purges the rows dated up to the start of the day before yesterday and keeps
-- the reply as the one row of its CNPJ and state, dated by the server's clock
-- but never past the real one (a fixed clock is the tests'):
-- users cannot write the table, so no row outlives the day its readers give it.
CREATE FUNCTION korva.grava_cache_cadastro(p_cnpj varchar, p_uf varchar, p_xml varchar) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_agora timestamp(0) without time zone :=
    least(korva.sysdate(), date_trunc('second', clock_timestamp()::timestamp))::timestamp(0) without time zone;
BEGIN
  DELETE FROM korva.cache_cadastro WHERE data <= date_trunc('day', v_agora - interval '2 day');
  DELETE FROM korva.cache_cadastro WHERE cnpj = p_cnpj AND uf = p_uf;
  INSERT INTO korva.cache_cadastro (cnpj, uf, xml, data) VALUES (p_cnpj, p_uf, p_xml, v_agora);
END $$;

-- korva.uid(): the role oid of the session user.
CREATE FUNCTION korva.uid() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT oid::bigint::numeric FROM pg_catalog.pg_roles WHERE rolname = session_user
$$;

-- korva.set_nls_parameters(): the session's date style, as the module reads dates.
CREATE FUNCTION korva.set_nls_parameters() RETURNS void
LANGUAGE sql AS $$
  SELECT set_config('datestyle', 'ISO, DMY', false);
$$;

-- korva.permissao_empresa(codigo): 1 when the session's user may work in the
-- company (one of the user's rows of korva.usuario_empresa), else 0: a user
-- without rows works in none.
CREATE FUNCTION korva.permissao_empresa(codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM korva.empresas_permitidas p WHERE p.codigo_empresa = $1) THEN 1
              ELSE 0 END::numeric
$$;

-- Clears this session's rows of the per-session tables, the hand-over rows aside.
CREATE FUNCTION korva.limpa_sessao() RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  t regclass;
BEGIN
  -- Only tables that korva.torna_tabela_sessao made per-session: the session
  -- column and the forced policy on it, whatever else the registry holds.
  FOR t IN SELECT ts.nome FROM korva.tabela_sessao ts
             JOIN pg_catalog.pg_class c ON c.oid = ts.nome
            WHERE ts.nome <> 'korva.korva_session'::regclass
              AND c.relrowsecurity AND c.relforcerowsecurity
              AND EXISTS (SELECT 1 FROM pg_catalog.pg_attribute a
                           WHERE a.attrelid = ts.nome AND a.attname = 'sessao'
                             AND a.atttypid = 'uuid'::regtype AND NOT a.attisdropped)
              AND EXISTS (SELECT 1 FROM pg_catalog.pg_policy p
                           WHERE p.polrelid = ts.nome AND p.polname = 'sessao')
  LOOP
    EXECUTE format('DELETE FROM %s WHERE sessao = (SELECT korva.sessao_atual())', t);
  END LOOP;
END $$;

-- korva.so_numero(texto): the digits of a text, the rest dropped.
CREATE FUNCTION korva.so_numero(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT nullif(regexp_replace(coalesce(p_texto, ''), '[^0-9]', '', 'g'), '')::varchar
$$;

-- korva.pos(texto, procura): the position of procura in texto, 0 when absent.
CREATE FUNCTION korva.pos(p_texto varchar, p_procura varchar) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT coalesce(pg_catalog.strpos(p_texto, p_procura), 0)::numeric
$$;

-- korva.so_caracter(texto): the text without its digits.
CREATE FUNCTION korva.so_caracter(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT nullif(regexp_replace(coalesce(p_texto, ''), '[0-9]', '', 'g'), '')::varchar
$$;

-- korva.formata_rg_inscricao(inscricao, tipo_pessoa, uf): a person's identity number as stored; a company's state registration with its digits grouped by three ("ISENTO" and other words unchanged).
CREATE FUNCTION korva.formata_rg_inscricao(p_inscricao varchar, p_tipo_pessoa varchar, p_uf varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_digitos varchar := korva.so_numero(p_inscricao);
BEGIN
  IF p_inscricao IS NULL OR coalesce(p_tipo_pessoa, 'J') <> 'J' OR v_digitos IS NULL OR v_digitos = ''
     OR length(v_digitos) <> length(trim(p_inscricao)) THEN
    RETURN p_inscricao;
  END IF;
  RETURN trim(pg_catalog.regexp_replace(pg_catalog.reverse(pg_catalog.regexp_replace(pg_catalog.reverse(v_digitos),
                                                                                     '(\d{3})', '\1.', 'g')),
                                        '^\.', ''));
END $$;

-- korva.segredo(coluna, id): the one path to a stored secret. Users have no
-- right on the secret columns; this owner routine returns the one secret the
-- caller needs, and only for a company the session's user may work in
-- (korva.permissao_empresa): the company's mail password (SENHA_FATURAMENTO)
-- and its document-manager and XML-storage passwords (EDOC_SENHA, XML_SENHA) of
-- the session's company or
-- of the company id, or the password (API_SENHA) or token (API_TOKEN) of the
-- outside service with id, when one of its resources is such a company's, or
-- the endorsement-service password (SENHA_WEB_SERVICE) of the insurer with id,
-- when it insures a CT-e of such a company, or the traceability service's
-- password (SENHA_SAFE_TRACE) or the route-monitoring service's password
-- (WEB_SERVICE_SENHA) of the company id.
-- Any other call raises; nothing is written.
CREATE FUNCTION korva.segredo(p_coluna varchar, p_id numeric DEFAULT NULL) RETURNS varchar
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_empresa numeric;
BEGIN
  CASE p_coluna
  WHEN 'SENHA_FATURAMENTO', 'EDOC_SENHA', 'XML_SENHA' THEN
    v_empresa := CASE WHEN p_coluna IN ('EDOC_SENHA', 'XML_SENHA') THEN coalesce(p_id, korva.pkg_korva__get_empresa())
                      ELSE korva.pkg_korva__get_empresa() END;
    IF v_empresa IS NULL OR korva.permissao_empresa(v_empresa) <> 1 THEN
      RAISE EXCEPTION 'Usuário % sem permissão na empresa %', upper(session_user), coalesce(v_empresa::text, '(nenhuma)')
        USING ERRCODE = '42501';
    END IF;
    IF p_coluna = 'SENHA_FATURAMENTO' THEN
      RETURN (SELECT e.senha_faturamento FROM korva_fis.empresa e WHERE e.codigo_empresa = v_empresa);
    END IF;
    IF p_coluna = 'XML_SENHA' THEN
      RETURN (SELECT p.xml_senha FROM korva_nfe.parametros p WHERE p.codigo_empresa = v_empresa);
    END IF;
    RETURN (SELECT p.edoc_senha FROM korva_nfe.parametros p WHERE p.codigo_empresa = v_empresa);
  WHEN 'PDV_EDOC_SENHA' THEN
    -- The document-manager password of a company's points of sale.
    v_empresa := coalesce(p_id, korva.pkg_korva__get_empresa());
    IF v_empresa IS NULL OR korva.permissao_empresa(v_empresa) <> 1 THEN
      RAISE EXCEPTION 'Usuário % sem permissão na empresa %', upper(session_user), coalesce(v_empresa::text, '(nenhuma)')
        USING ERRCODE = '42501';
    END IF;
    RETURN (SELECT p.edoc_senha FROM korva_pdv.parametros p WHERE p.codigo_empresa = v_empresa);
  WHEN 'API_SENHA', 'API_TOKEN' THEN
    IF NOT EXISTS (SELECT 1 FROM korva_mat.integracao_recurso r
                    WHERE r.id_integracao_api = p_id
                      AND korva.permissao_empresa(r.codigo_empresa) = 1) THEN
      RAISE EXCEPTION 'Usuário % sem permissão na integração %', upper(session_user), coalesce(p_id::text, '(nenhuma)')
        USING ERRCODE = '42501';
    END IF;
    RETURN (SELECT CASE WHEN p_coluna = 'API_SENHA' THEN a.senha ELSE a.token END
              FROM korva_mat.integracao_api a WHERE a.id_integracao_api = p_id);
  WHEN 'SENHA_SAFE_TRACE' THEN
    -- The traceability service's password of a company the user works in.
    IF p_id IS NULL OR korva.permissao_empresa(p_id) <> 1 THEN
      RAISE EXCEPTION 'Usuário % sem permissão na empresa %', upper(session_user), coalesce(p_id::text, '(nenhuma)')
        USING ERRCODE = '42501';
    END IF;
    RETURN (SELECT s.senha_safe_trace FROM korva_ven.parametros_safe_trace s WHERE s.codigo_empresa = p_id);
  WHEN 'WEB_SERVICE_SENHA' THEN
    IF p_id IS NULL OR korva.permissao_empresa(p_id) <> 1 THEN
      RAISE EXCEPTION 'Usuário % sem permissão na empresa %', upper(session_user), coalesce(p_id::text, '(nenhuma)')
        USING ERRCODE = '42501';
    END IF;
    RETURN (SELECT m.web_service_senha FROM korva_ven.parametros_monitoramento m WHERE m.codigo_empresa = p_id);
  WHEN 'SENHA_WEB_SERVICE' THEN
    -- The insurer's endorsement-service password, for a user of a company
    -- one of whose CT-e it insures.
    IF NOT EXISTS (SELECT 1 FROM korva_fis.cte_seguro s JOIN korva_fis.cte c ON c.id_cte = s.id_cte
                    WHERE s.id_seguradora = p_id
                      AND korva.permissao_empresa(c.codigo_empresa) = 1) THEN
      RAISE EXCEPTION 'Usuário % sem permissão na seguradora %', upper(session_user), coalesce(p_id::text, '(nenhuma)')
        USING ERRCODE = '42501';
    END IF;
    RETURN (SELECT sg.senha_web_service FROM korva_fis.seguradora sg WHERE sg.id_seguradora = p_id);
  ELSE
    RAISE EXCEPTION 'Segredo desconhecido: %', p_coluna;
  END CASE;
END $$;
REVOKE EXECUTE ON FUNCTION korva.segredo(varchar, numeric) FROM PUBLIC;
-- korva.retira_espacos(texto): the text without any blank.
CREATE FUNCTION korva.retira_espacos(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT pg_catalog.replace(p_texto, ' ', '')
$$;
-- korva.valida_gtin(gtin): 1 when the text is a GTIN-8, 12, 13 or 14 whose
-- check digit is right, else 0.
CREATE FUNCTION korva.valida_gtin(p_gtin varchar) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  n int;
  soma int := 0;
  peso int := 3;
BEGIN
  IF p_gtin IS NULL OR p_gtin !~ '^[0-9]+$' THEN
    RETURN 0;
  END IF;
  n := length(p_gtin);
  IF n NOT IN (8, 12, 13, 14) THEN
    RETURN 0;
  END IF;
  FOR i IN REVERSE n - 1 .. 1 LOOP
    soma := soma + substr(p_gtin, i, 1)::int * peso;
    peso := 4 - peso;
  END LOOP;
  RETURN CASE WHEN (10 - soma % 10) % 10 = substr(p_gtin, n, 1)::int THEN 1 ELSE 0 END;
END $$;
-- korva.retira_espacos_enter(texto): the text without blanks and line breaks.
CREATE FUNCTION korva.retira_espacos_enter(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT pg_catalog.translate(p_texto, E' \r\n', '')
$$;
