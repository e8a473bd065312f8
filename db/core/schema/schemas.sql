-- The schemas of the system, by area.
CREATE SCHEMA korva;
CREATE SCHEMA korva_ven;
CREATE SCHEMA korva_fin;
CREATE SCHEMA korva_mat;
CREATE SCHEMA korva_fis;
CREATE SCHEMA korva_nfe;
CREATE SCHEMA korva_pec;
CREATE SCHEMA korva_rh;
CREATE SCHEMA korva_ger;
CREATE SCHEMA korva_pdv;
CREATE SCHEMA korva_pcp;
CREATE SCHEMA korva_fro;
-- Agribusiness (rural properties named on invoices, prescriptions).
CREATE SCHEMA korva_agr;
-- Cooperative: the rural properties of its members.
CREATE SCHEMA korva_coop;
-- The academic module's enrolments an academic payable title reads.
CREATE SCHEMA korva_acad;
-- Industrial maintenance: the plant's objects and their service orders.
CREATE SCHEMA korva_man;

-- Texts that write KORVA.DUAL; a bare DUAL is orafce's oracle.dual.
CREATE VIEW korva.dual AS SELECT 'X'::varchar AS dummy;

-- Per-connection id of the module's session, the key of the per-session rows:
-- a UUID made on first use and kept in a temporary table of the owner's, which
-- the connection's statements can neither write nor make beforehand (a
-- setting could be set to another connection's id). The setting korva.sessao
-- shows it.
-- Each key with the connection that holds it, so that a connection lost and
-- opened again takes its key back (korva.retoma_sessao) and no other can.
-- The owner's alone.
CREATE TABLE korva.sessao_conexao (
  id      uuid PRIMARY KEY,
  usuario name    NOT NULL,
  pid     integer NOT NULL
);

CREATE FUNCTION korva.sessao_atual() RETURNS uuid
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  t regclass := to_regclass('pg_temp.korva_chave_sessao');
  v uuid;
BEGIN
  IF t IS NULL THEN
    CREATE TEMPORARY TABLE korva_chave_sessao (id uuid NOT NULL);
    v := gen_random_uuid();
    INSERT INTO pg_temp.korva_chave_sessao VALUES (v);
    -- This user's keys of connections gone go with them.
    DELETE FROM korva.sessao_conexao s
     WHERE s.usuario = session_user AND NOT EXISTS (SELECT 1 FROM pg_stat_activity a WHERE a.pid = s.pid);
    INSERT INTO korva.sessao_conexao VALUES (v, session_user, pg_backend_pid());
  ELSIF (SELECT c.relowner FROM pg_class c WHERE c.oid = t) <> (SELECT r.oid FROM pg_roles r WHERE r.rolname = current_user) THEN
    RAISE EXCEPTION 'Chave de sessão adulterada.' USING ERRCODE = '42501';
  END IF;
  SELECT id INTO v FROM pg_temp.korva_chave_sessao;
  IF current_setting('korva.sessao', true) IS DISTINCT FROM v::text THEN
    PERFORM set_config('korva.sessao', v::text, false);
  END IF;
  RETURN v;
END $$;

-- The key p_id of this user's connection that is gone, taken by this one (a
-- connection reset after it was lost keeps its per-session rows); refused for
-- another user's key or a connection still alive.
CREATE FUNCTION korva.retoma_sessao(p_id uuid) RETURNS uuid
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v uuid;
  r record;
BEGIN
  IF to_regclass('pg_temp.korva_chave_sessao') IS NOT NULL AND korva.sessao_atual() = p_id THEN
    RETURN p_id;
  END IF;
  -- Read before this connection's key is made: making it clears the keys of
  -- this user's connections that are gone.
  SELECT * INTO r FROM korva.sessao_conexao WHERE id = p_id;
  IF NOT FOUND OR r.usuario <> session_user THEN
    RAISE EXCEPTION 'A sessão % não pode ser retomada.', p_id USING ERRCODE = '42501';
  END IF;
  -- A backend just ended may still be listed for a moment.
  FOR i IN 1..40 LOOP
    EXIT WHEN NOT EXISTS (SELECT 1 FROM pg_stat_activity a WHERE a.pid = r.pid);
    PERFORM pg_sleep(0.05);
  END LOOP;
  IF EXISTS (SELECT 1 FROM pg_stat_activity a WHERE a.pid = r.pid) THEN
    RAISE EXCEPTION 'A sessão % não pode ser retomada.', p_id USING ERRCODE = '42501';
  END IF;
  v := korva.sessao_atual();
  UPDATE pg_temp.korva_chave_sessao SET id = p_id;
  DELETE FROM korva.sessao_conexao WHERE id IN (v, p_id);
  INSERT INTO korva.sessao_conexao VALUES (p_id, session_user, pg_backend_pid());
  PERFORM set_config('korva.sessao', p_id::text, false);
  RETURN p_id;
END $$;

-- Tables whose rows belong to one database session.
CREATE TABLE korva.tabela_sessao (nome regclass PRIMARY KEY);

-- Makes a table private to the database session: a session column defaulting
-- to the connection's id and a forced row-level-security policy on it.
CREATE FUNCTION korva.torna_tabela_sessao(tabela regclass) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  EXECUTE format('ALTER TABLE %s ADD COLUMN sessao uuid NOT NULL DEFAULT korva.sessao_atual()', tabela);
  EXECUTE format('CREATE INDEX ON %s (sessao)', tabela);
  EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', tabela);
  EXECUTE format('ALTER TABLE %s FORCE ROW LEVEL SECURITY', tabela);
  EXECUTE format('CREATE POLICY sessao ON %s USING (sessao = (SELECT korva.sessao_atual())) '
                 'WITH CHECK (sessao = (SELECT korva.sessao_atual()))', tabela);
  INSERT INTO korva.tabela_sessao VALUES (tabela);
END $$;
