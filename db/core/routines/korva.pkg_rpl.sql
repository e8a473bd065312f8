-- korva.pkg_rpl__enable_replication_mode(): the session's replication mode on (the setting korva.replicacao '1').
CREATE FUNCTION korva.pkg_rpl__enable_replication_mode()
RETURNS void
LANGUAGE sql AS $$
  SELECT set_config('korva.replicacao', '1', false);
$$;

-- korva.pkg_rpl__disable_replication_mode(): the session's replication mode off (korva.replicacao '0').
CREATE FUNCTION korva.pkg_rpl__disable_replication_mode()
RETURNS void
LANGUAGE sql AS $$
  SELECT set_config('korva.replicacao', '0', false);
$$;
