-- korva_rh.pkg_funcionario__permite(direito): whether the session user holds a per-user right of the staff
-- register (a PERMITE_, LIBERA_, CANCELAR_, ALTERA_ or ALTERAR_ column set to 1); the rules of the triggers read
-- it, whatever the caller may read of the register.
CREATE FUNCTION korva_rh.pkg_funcionario__permite(p_direito text) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_permite boolean;
BEGIN
  IF p_direito !~ '^(permite|libera|cancelar|alterar?)_[a-z_]+$' OR NOT EXISTS (
       SELECT 1 FROM information_schema.columns
        WHERE table_schema = 'korva_rh' AND table_name = 'funcionario' AND column_name = p_direito) THEN
    RAISE EXCEPTION 'Direito desconhecido: %', p_direito;
  END IF;
  EXECUTE format('SELECT coalesce(%I, 0) = 1 FROM korva_rh.funcionario WHERE username = upper(session_user)', p_direito)
    INTO v_permite;
  RETURN coalesce(v_permite, false);
END $$;
