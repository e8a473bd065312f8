-- korva_user holds the rights of the module's users; login roles are its members.
DO $$
DECLARE
  s text;
BEGIN
  FOR s IN SELECT nspname FROM pg_namespace WHERE nspname LIKE 'korva%' LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO korva_user', s);
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO korva_user', s);
    EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO korva_user', s);
    EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO korva_user', s);
  END LOOP;
END $$;

-- Tables that the owner creates later (tests, upgrades) get the same grants.
DO $$
DECLARE
  s text;
BEGIN
  FOR s IN SELECT nspname FROM pg_namespace WHERE nspname LIKE 'korva%' LOOP
    EXECUTE format('ALTER DEFAULT PRIVILEGES FOR ROLE korva_owner IN SCHEMA %I GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO korva_user', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES FOR ROLE korva_owner IN SCHEMA %I GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO korva_user', s);
  END LOOP;
END $$;
