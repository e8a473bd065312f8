-- Company of the database session, kept in the setting korva.empresa.
-- Like any setting, one made in a transaction that rolls back is undone.
CREATE FUNCTION korva.pkg_korva__set_empresa(empresa numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT set_config('korva.empresa', coalesce(empresa::text, ''), false);
$$;

-- The session's company when it is one of the user's (korva.empresas_permitidas,
-- the user's rows of korva.usuario_empresa); NULL when unset, empty or any
-- other: the setting is any session's to write, so the check is made here,
-- on every read (fail closed).
CREATE FUNCTION korva.pkg_korva__get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT p.codigo_empresa FROM korva.empresas_permitidas p
   WHERE p.codigo_empresa = nullif(current_setting('korva.empresa', true), '')::numeric
$$;

-- Rights overrides of the session (NULL when unset); tests set them.
CREATE FUNCTION korva.pkg_korva__get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT nullif(current_setting('korva.no_insert', true), '')::numeric $$;
CREATE FUNCTION korva.pkg_korva__get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT nullif(current_setting('korva.no_update', true), '')::numeric $$;
CREATE FUNCTION korva.pkg_korva__get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT nullif(current_setting('korva.no_delete', true), '')::numeric $$;
