-- ---- Kinds of table and their guards ----
-- Every table of the module's schemas has one kind, declared here as data
-- (each concern's rows in db/<concern>/classes.sql), and each kind one guard,
-- applied by korva.aplica_guardas and checked by korva.guardas_faltantes
-- over pg_catalog (the catalogue test of tests/db runs it):
--   R reference data    users hold no TRUNCATE, TRIGGER or REFERENCES
--   E company rows      row security by korva.permissao_empresa (session_user
--                       and korva.usuario_empresa), policy "empresa"
--   D document          once in a closed state (estados_fechados) it changes
--                       only through its owner routines: trigger
--                       "documento_estado" on korva.documento_estado_confere
--   L line of document  the same trigger, judged by its document's state
--   H history or log    users write nothing directly: an owner routine
--   F queue             stamps the server clock and session_user
--   S session rows      korva.torna_tabela_sessao's policy "sessao"
-- A table whose guard would break a road the screens take today keeps its
-- kind and says why in excecao: the check passes it over and
-- korva.guardas_pendentes lists it, so the catalogue shows what remains.
CREATE TABLE korva.classe_tabela (
  tabela           varchar(128) PRIMARY KEY,
  classe           char(1) NOT NULL CHECK (classe IN ('R', 'E', 'D', 'L', 'H', 'F', 'S')),
  coluna_empresa   varchar(64),
  coluna_estado    varchar(64),
  estados_fechados varchar(20),
  documento        varchar(128),
  chave_documento  varchar(64),
  coluna_documento varchar(64),
  excecao          varchar(400),
  CHECK (classe <> 'L' OR documento IS NOT NULL),
  CHECK (excecao IS NOT NULL OR classe NOT IN ('D', 'L') OR (coluna_estado IS NOT NULL AND estados_fechados IS NOT NULL)),
  CHECK (excecao IS NOT NULL OR classe <> 'L' OR (chave_documento IS NOT NULL AND coluna_documento IS NOT NULL))
);
COMMENT ON TABLE korva.classe_tabela IS 'The kind of each table of the module''s schemas; its guard follows from it.';

-- Columns that carry an approval (A), a right's result (D) or a confirming
-- user (C): no INSERT or UPDATE for korva_user; their owner routines write them.
CREATE TABLE korva.coluna_marcada (
  tabela  varchar(128) NOT NULL,
  coluna  varchar(64) NOT NULL,
  marca   char(1) NOT NULL CHECK (marca IN ('A', 'D', 'C')),
  excecao varchar(400),
  PRIMARY KEY (tabela, coluna)
);

-- Every SECURITY DEFINER routine with the right and the company it checks
-- (direito: the staff record's rights, "empresa" for the user's companies);
-- one that checks neither says why in excecao.
CREATE TABLE korva.rotina_definidor (
  rotina  varchar(600) PRIMARY KEY,
  direito varchar(200),
  excecao varchar(400),
  CHECK (direito IS NOT NULL OR excecao IS NOT NULL)
);

-- The guard of the documents: a module role's own statement changes no
-- closed document nor its lines, closes none and makes none closed; the
-- owner routines that close, reopen and cancel run as the owner and pass.
-- Arguments: state column, closed states ('F,C'), and for a line its
-- document, the document's key and the line's column holding it.
-- Applied by korva.aplica_guardas from the registry, never by hand.
CREATE FUNCTION korva.documento_estado_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_estado  text := TG_ARGV[0];
  v_fechado text[] := string_to_array(TG_ARGV[1], ',');
  v_velho   text;
  v_novo    text;
BEGIN
  IF current_user = 'korva_owner' OR NOT pg_has_role(current_user, 'korva_user', 'USAGE') THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_NARGS > 2 THEN
    -- A line: its document's state, before and after.
    IF TG_OP <> 'INSERT' THEN
      EXECUTE format('SELECT %I::text FROM %s WHERE %I::text = $1', v_estado, TG_ARGV[2], TG_ARGV[3])
        INTO v_velho USING to_jsonb(OLD) ->> TG_ARGV[4];
    END IF;
    IF TG_OP <> 'DELETE' THEN
      EXECUTE format('SELECT %I::text FROM %s WHERE %I::text = $1', v_estado, TG_ARGV[2], TG_ARGV[3])
        INTO v_novo USING to_jsonb(NEW) ->> TG_ARGV[4];
    END IF;
    IF v_velho = ANY (v_fechado) OR v_novo = ANY (v_fechado) THEN
      RAISE EXCEPTION 'O documento está fechado: seus itens só mudam pelas rotinas que o reabrem ou cancelam.'
        USING ERRCODE = '42501';
    END IF;
  ELSE
    IF TG_OP <> 'INSERT' THEN
      v_velho := to_jsonb(OLD) ->> v_estado;
    END IF;
    IF TG_OP <> 'DELETE' THEN
      v_novo := to_jsonb(NEW) ->> v_estado;
    END IF;
    IF v_velho = ANY (v_fechado) OR v_novo = ANY (v_fechado) THEN
      RAISE EXCEPTION 'O documento está fechado: só as rotinas que o fecham, reabrem ou cancelam o alteram.'
        USING ERRCODE = '42501';
    END IF;
  END IF;
  RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
END $$;

-- Applies each kind's guard to the declared tables without an exception
-- (one table, or all): the plan runs it last, after every grant.
CREATE FUNCTION korva.aplica_guardas(p_tabela text DEFAULT NULL) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  k record;
  m record;
  v_outras text;
BEGIN
  FOR k IN SELECT * FROM korva.classe_tabela
            WHERE excecao IS NULL AND (p_tabela IS NULL OR tabela = p_tabela) LOOP
    IF k.classe IN ('H', 'F') THEN
      EXECUTE format('REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON %s FROM korva_user', k.tabela);
      FOR m IN SELECT a.attname FROM pg_attribute a
                WHERE a.attrelid = k.tabela::regclass AND a.attnum > 0 AND NOT a.attisdropped LOOP
        EXECUTE format('REVOKE INSERT (%I), UPDATE (%I) ON %s FROM korva_user', m.attname, m.attname, k.tabela);
      END LOOP;
    ELSIF k.classe = 'R' THEN
      EXECUTE format('REVOKE TRUNCATE, TRIGGER, REFERENCES ON %s FROM korva_user', k.tabela);
    ELSIF k.classe = 'E' THEN
      EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', k.tabela);
      EXECUTE format('DROP POLICY IF EXISTS empresa ON %s', k.tabela);
      EXECUTE format('CREATE POLICY empresa ON %s USING (korva.permissao_empresa(%I) = 1 '
                     'OR NOT pg_has_role(current_user, ''korva_user'', ''USAGE'')) '
                     'WITH CHECK (korva.permissao_empresa(%I) = 1 '
                     'OR NOT pg_has_role(current_user, ''korva_user'', ''USAGE''))',
                     k.tabela, coalesce(k.coluna_empresa, 'codigo_empresa'), coalesce(k.coluna_empresa, 'codigo_empresa'));
    ELSIF k.classe IN ('D', 'L') THEN
      EXECUTE format('DROP TRIGGER IF EXISTS documento_estado ON %s', k.tabela);
      IF k.classe = 'D' THEN
        EXECUTE format('CREATE TRIGGER documento_estado BEFORE INSERT OR UPDATE OR DELETE ON %s FOR EACH ROW '
                       'EXECUTE FUNCTION korva.documento_estado_confere(%L, %L)',
                       k.tabela, k.coluna_estado, k.estados_fechados);
      ELSE
        EXECUTE format('CREATE TRIGGER documento_estado BEFORE INSERT OR UPDATE OR DELETE ON %s FOR EACH ROW '
                       'EXECUTE FUNCTION korva.documento_estado_confere(%L, %L, %L, %L, %L)',
                       k.tabela, k.coluna_estado, k.estados_fechados, k.documento, k.chave_documento,
                       k.coluna_documento);
      END IF;
    END IF;
  END LOOP;
  -- Marked columns: a table-wide write right becomes one per column without them.
  FOR m IN SELECT c.tabela, array_agg(c.coluna::text) AS colunas FROM korva.coluna_marcada c
            WHERE c.excecao IS NULL AND (p_tabela IS NULL OR c.tabela = p_tabela) GROUP BY c.tabela LOOP
    SELECT string_agg(quote_ident(a.attname), ', ') INTO v_outras
      FROM pg_attribute a
     WHERE a.attrelid = m.tabela::regclass AND a.attnum > 0 AND NOT a.attisdropped
       AND NOT a.attname = ANY (m.colunas);
    FOR k IN SELECT unnest(ARRAY['INSERT', 'UPDATE']) AS direito LOOP
      IF has_table_privilege('korva_user', m.tabela, k.direito) THEN
        EXECUTE format('REVOKE %s ON %s FROM korva_user', k.direito, m.tabela);
        EXECUTE format('GRANT %s (%s) ON %s TO korva_user', k.direito, v_outras, m.tabela);
      END IF;
      EXECUTE format('REVOKE %s (%s) ON %s FROM korva_user', k.direito,
                     (SELECT string_agg(quote_ident(x), ', ') FROM unnest(m.colunas) x), m.tabela);
    END LOOP;
  END LOOP;
END $$;

-- What the catalogue lacks: a table without a kind, a guard missing on a
-- table of its kind, a marked column korva_user may write, a SECURITY
-- DEFINER routine unlisted or without a fixed search_path. Empty when sound.
CREATE FUNCTION korva.guardas_faltantes() RETURNS TABLE (objeto text, falta text)
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  WITH tabela AS (
    SELECT c.oid, n.nspname || '.' || c.relname AS nome, c.relrowsecurity, c.relforcerowsecurity
      FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
     WHERE n.nspname LIKE 'korva%' AND c.relkind IN ('r', 'p') AND NOT c.relispartition
  ), declarada AS (
    SELECT t.*, k.classe FROM tabela t JOIN korva.classe_tabela k ON k.tabela = t.nome AND k.excecao IS NULL
  )
  SELECT nome, 'sem classe' FROM tabela t
   WHERE NOT EXISTS (SELECT 1 FROM korva.classe_tabela k WHERE k.tabela = t.nome)
  UNION ALL
  SELECT k.tabela, 'classe de tabela que não existe' FROM korva.classe_tabela k
   WHERE NOT EXISTS (SELECT 1 FROM tabela t WHERE t.nome = k.tabela)
  UNION ALL
  SELECT nome, 'sem a política empresa' FROM declarada d
   WHERE classe = 'E' AND NOT (relrowsecurity AND EXISTS (
         SELECT 1 FROM pg_policy p WHERE p.polrelid = d.oid AND p.polname = 'empresa'))
  UNION ALL
  SELECT nome, 'sem a política sessao' FROM declarada d
   WHERE classe = 'S' AND NOT (relrowsecurity AND relforcerowsecurity AND EXISTS (
         SELECT 1 FROM pg_policy p WHERE p.polrelid = d.oid AND p.polname = 'sessao'))
  UNION ALL
  SELECT nome, 'sem o gatilho documento_estado' FROM declarada d
   WHERE classe IN ('D', 'L') AND NOT EXISTS (
         SELECT 1 FROM pg_trigger g WHERE g.tgrelid = d.oid AND g.tgname = 'documento_estado' AND g.tgenabled <> 'D'
            AND g.tgfoid = 'korva.documento_estado_confere()'::regprocedure)
  UNION ALL
  SELECT nome, 'korva_user escreve direto num histórico ou fila' FROM declarada d
   WHERE classe IN ('H', 'F') AND (
         has_table_privilege('korva_user', d.oid, 'INSERT, UPDATE, DELETE, TRUNCATE')
      OR has_any_column_privilege('korva_user', d.oid, 'INSERT, UPDATE'))
  UNION ALL
  SELECT nome, 'korva_user com TRUNCATE, TRIGGER ou REFERENCES' FROM declarada d
   WHERE classe = 'R' AND has_table_privilege('korva_user', d.oid, 'TRUNCATE, TRIGGER, REFERENCES')
  UNION ALL
  SELECT m.tabela || '.' || m.coluna, 'coluna marcada que korva_user escreve' FROM korva.coluna_marcada m
   WHERE m.excecao IS NULL
     AND (NOT EXISTS (SELECT 1 FROM tabela t WHERE t.nome = m.tabela)
          OR has_column_privilege('korva_user', m.tabela, m.coluna, 'INSERT, UPDATE'))
  UNION ALL
  SELECT p.oid::regprocedure::text, 'rotina SECURITY DEFINER fora da lista' FROM pg_proc p
    JOIN pg_namespace n ON n.oid = p.pronamespace
   WHERE n.nspname LIKE 'korva%' AND p.prosecdef
     AND NOT EXISTS (SELECT 1 FROM korva.rotina_definidor r WHERE r.rotina = p.oid::regprocedure::text)
  UNION ALL
  SELECT p.oid::regprocedure::text, 'rotina SECURITY DEFINER sem search_path fixo' FROM pg_proc p
    JOIN pg_namespace n ON n.oid = p.pronamespace
   WHERE n.nspname LIKE 'korva%' AND p.prosecdef
     AND NOT EXISTS (SELECT 1 FROM unnest(p.proconfig) s WHERE s LIKE 'search\_path=%')
  UNION ALL
  SELECT r.rotina, 'rotina listada que não existe' FROM korva.rotina_definidor r
   WHERE to_regprocedure(r.rotina) IS NULL
$$;

-- What remains: the declared tables, columns and routines whose guard
-- waits, with why.
CREATE VIEW korva.guardas_pendentes AS
  SELECT tabela AS objeto, classe AS tipo, excecao FROM korva.classe_tabela WHERE excecao IS NOT NULL
  UNION ALL
  SELECT tabela || '.' || coluna, marca, excecao FROM korva.coluna_marcada WHERE excecao IS NOT NULL
  UNION ALL
  SELECT rotina, 'P', excecao FROM korva.rotina_definidor WHERE direito IS NULL;

-- The registry is the catalogue's reading: users may read it, as they read pg_catalog.
GRANT SELECT ON korva.classe_tabela, korva.coluna_marcada, korva.rotina_definidor, korva.guardas_pendentes TO korva_user;
GRANT EXECUTE ON FUNCTION korva.guardas_faltantes() TO korva_user;
