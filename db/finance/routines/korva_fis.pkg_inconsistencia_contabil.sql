-- Stand-in: the accounting that records inconsistencies is outside this system, so the session's rows stay as they are.
CREATE FUNCTION korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia() RETURNS void
LANGUAGE plpgsql AS $$ BEGIN NULL; END $$;

-- Stand-in: the package keeps no state of its own, so there is nothing to clear.
CREATE FUNCTION korva_fis.pkg_inconsistencia_contabil__zera_inconsistencia() RETURNS void
LANGUAGE plpgsql AS $$ BEGIN NULL; END $$;
