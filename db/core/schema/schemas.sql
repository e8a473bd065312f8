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

-- Per-connection id of the module's session: a UUID kept in the setting
-- korva.sessao, made on first use. Rows of per-session tables default to it.
CREATE FUNCTION korva.sessao_atual() RETURNS uuid
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v text := current_setting('korva.sessao', true);
BEGIN
  IF v IS NULL OR v = '' THEN
    v := gen_random_uuid()::text;
    PERFORM set_config('korva.sessao', v, false);
  END IF;
  RETURN v::uuid;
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
