-- The beneficiary code (with its digit) as the bank's files carry it: its
-- digits only, zero-padded to 15. Only the approval key reads it. Does no more
-- than the module's callers expect.
CREATE FUNCTION korva_fin.pkg_remessa__formata_codigo_cedente(p_codigo_banco numeric, p_codigo_cedente varchar)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN nullif(korva.so_numero(p_codigo_cedente), '') IS NULL THEN NULL
              ELSE pg_catalog.lpad(korva.so_numero(p_codigo_cedente), 15, '0') END
$$;
