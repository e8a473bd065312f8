-- korva_mat.cnpj(cnpj): 'S' when the text is a CNPJ whose two check digits
-- are right (dots, slash, hyphen and blanks ignored), 'N' otherwise.
CREATE FUNCTION korva_mat.cnpj(p_cnpj varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d     text := regexp_replace(coalesce(p_cnpj, ''), '[./ -]', '', 'g');
  pesos int[] := ARRAY[6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2];
  soma  int;
  resto int;
BEGIN
  IF d !~ '^[0-9]{14}$' THEN
    RETURN 'N';
  END IF;
  -- First digit: weights 5..2, 9..2 over 12 digits; second: 6..2, 9..2 over 13.
  FOR n IN 12..13 LOOP
    soma := 0;
    FOR i IN 1..n LOOP
      soma := soma + substr(d, i, 1)::int * pesos[i + 13 - n];
    END LOOP;
    resto := soma % 11;
    IF substr(d, n + 1, 1)::int <> (CASE WHEN resto < 2 THEN 0 ELSE 11 - resto END) THEN
      RETURN 'N';
    END IF;
  END LOOP;
  RETURN 'S';
END $$;

-- korva_mat.trava_numeracao_nota_saida(empresa): takes the company's
-- numbering lock of outbound invoices for the caller's transaction (to its
-- commit or rollback). The wait is the session's setting
-- korva.espera_numeracao (ms), else 10 s; waiting longer is an error.
CREATE FUNCTION korva_mat.trava_numeracao_nota_saida(p_codigo_empresa numeric) RETURNS void
LANGUAGE plpgsql SET lock_timeout = '10s' AS $$
DECLARE
  v_espera text := nullif(current_setting('korva.espera_numeracao', true), '');
BEGIN
  IF v_espera ~ '^[0-9]+$' THEN
    -- Local to this call: the SET clause restores the session's value.
    PERFORM set_config('lock_timeout', v_espera || 'ms', true);
  END IF;
  BEGIN
    PERFORM pg_catalog.pg_advisory_xact_lock(pg_catalog.hashtext('korva_mat.nota_saida'), p_codigo_empresa::integer);
  EXCEPTION WHEN lock_not_available THEN
    RAISE EXCEPTION 'A numeração das notas fiscais da empresa % está em uso por outro faturamento. Tente novamente.',
      p_codigo_empresa USING ERRCODE = 'lock_not_available';
  END;
END $$;

-- korva_mat.proximo_numero_nota_saida(empresa, especie, serie): the next
-- invoice number of the company's species and series (highest + 1, 1 when
-- none): the highest either number column holds, the printed NOTA_SAIDA or
-- the NUMERO_NOTA a run gave (a print renumbers NOTA_SAIDA onto its form and
-- leaves NUMERO_NOTA), so a run never takes a number an invoice carries; for
-- the NF-e species also every number of the register of NF-e numbers (the
-- inbound invoices the firm issues share the series); the species in one
-- spelling (korva_mat.especie_numeracao); read
-- under the company's numbering lock, which the caller's
-- transaction holds to its commit or rollback: two runs never take one number
-- and a run that rolls back leaves no gap. The wait is the session's setting
-- korva.espera_numeracao (ms; the run sets it to cover its webhook call), else
-- 10 s; waiting longer is an error.
CREATE FUNCTION korva_mat.proximo_numero_nota_saida(p_codigo_empresa numeric, p_especie varchar, p_serie varchar)
RETURNS numeric
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM korva_mat.trava_numeracao_nota_saida(p_codigo_empresa);
  RETURN korva_mat.ultimo_numero_nota_fiscal(p_codigo_empresa, p_especie, p_serie) + 1;
END $$;

-- korva_mat.gerar_numero_nfe(empresa, tipo): the suggested next NF-e number of the company's parameters' series, from the one counter the run reads (korva_mat.ultimo_numero_nota_fiscal: outbound invoices and the inbound invoices the firm numbers itself) + 1, 1 when none; it reads only, so no number is taken ("NS", "NE", "NEP", "DS" share the series); a caller that stores it holds the company's numbering lock, as the run does.
CREATE FUNCTION korva_mat.gerar_numero_nfe(p_codigo_empresa numeric, p_tipo varchar) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT korva_mat.ultimo_numero_nota_fiscal(p_codigo_empresa, 'NFE',
           coalesce((SELECT p.serie FROM korva_ven.parametros p WHERE p.codigo_empresa = p_codigo_empresa), '1')) + 1
$$;

-- ---- Payable titles: a supplier's state ----
-- 'A' active, 'I' inactive, 'B' blocked for payments; '' for no supplier.
CREATE FUNCTION korva_mat.situacao_fornecedor(p_codigo_fornecedor numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT CASE WHEN coalesce(f.bloqueado, 0) = 1 THEN 'B'
                               WHEN coalesce(f.ativo, 1) = 0 THEN 'I' ELSE 'A' END
                     FROM korva_mat.fornecedor f WHERE f.codigo_fornecedor = p_codigo_fornecedor), '')::varchar
$$;

-- korva_mat.composicao_virtual(material): 1 when the material ships as a
-- virtual composition of others, 0 otherwise (also for an unknown material).
CREATE FUNCTION korva_mat.composicao_virtual(p_codigo_material numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT m.composicao_virtual FROM korva_mat.material m WHERE m.codigo_material = p_codigo_material), 0)
$$;
