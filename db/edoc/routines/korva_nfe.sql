-- korva_nfe.descricao_situacao(situacao): the name of an electronic invoice's state.
CREATE FUNCTION korva_nfe.descricao_situacao(p_situacao varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao
           WHEN 'D' THEN 'Digitação'
           WHEN 'P' THEN 'Processamento'
           WHEN 'A' THEN 'Autorizada'
           WHEN 'G' THEN 'Denegada'
           WHEN 'C' THEN 'Cancelada'
           WHEN 'I' THEN 'Inutilizada'
           WHEN 'R' THEN 'Rejeitada'
           ELSE p_situacao
         END::varchar
$$;

-- korva_nfe.descricao_forma_emissao(forma): the name of a form of emission (1 normal, others contingency).
CREATE FUNCTION korva_nfe.descricao_forma_emissao(p_forma numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_forma
           WHEN 1 THEN 'Normal'
           WHEN 2 THEN 'Contingência FS'
           WHEN 3 THEN 'Contingência SCAN'
           WHEN 4 THEN 'Contingência DPEC'
           WHEN 5 THEN 'Contingência FS-DA'
           WHEN 6 THEN 'Contingência SVC-AN'
           WHEN 7 THEN 'Contingência SVC-RS'
           WHEN 9 THEN 'Contingência off-line'
           ELSE NULL
         END::varchar
$$;

-- ---- Access key ----
-- korva_nfe.digito_chave(chave): the check digit of an access key's first 43
-- digits: modulus 11, weights 2 to 9 from the right; a remainder of 0 or 1
-- gives 0. Null for any other text.
CREATE FUNCTION korva_nfe.digito_chave(p_chave varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_soma integer := 0;
  v_peso integer := 2;
  v_resto integer;
BEGIN
  IF p_chave IS NULL OR p_chave !~ '^[0-9]{43}$' THEN
    RETURN NULL;
  END IF;
  FOR i IN REVERSE 43..1 LOOP
    v_soma := v_soma + substr(p_chave, i, 1)::integer * v_peso;
    v_peso := CASE WHEN v_peso = 9 THEN 2 ELSE v_peso + 1 END;
  END LOOP;
  v_resto := v_soma % 11;
  RETURN (CASE WHEN v_resto < 2 THEN 0 ELSE 11 - v_resto END)::varchar;
END $$;

-- korva_nfe.chave_acesso(uf, emissao, documento, modelo, serie, numero, forma, codigo):
-- the 44-digit access key of a document: the state's IBGE code (2), year and
-- month of the emission (4), the issuer's CNPJ (a natural person's CPF
-- left-padded with zeros, 14), model (2), series (3), number (9), emission
-- form (1), the 8-digit numeric code and the check digit (korva_nfe.digito_chave).
-- Null when a part is missing or does not fit its width.
CREATE FUNCTION korva_nfe.chave_acesso(p_codigo_uf numeric, p_emissao timestamp without time zone,
                                       p_documento varchar, p_modelo varchar, p_serie varchar, p_numero numeric,
                                       p_forma_emissao numeric, p_codigo varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_documento text := pg_catalog.regexp_replace(coalesce(p_documento, ''), '[^0-9]', '', 'g');
  v_serie text := coalesce(nullif(pg_catalog.regexp_replace(coalesce(p_serie, ''), '[^0-9]', '', 'g'), ''), '0');
  v_chave text;
BEGIN
  IF p_codigo_uf IS NULL OR p_emissao IS NULL OR p_numero IS NULL OR p_forma_emissao IS NULL
     OR length(v_documento) NOT IN (11, 14) OR coalesce(p_codigo, '') !~ '^[0-9]{1,8}$'
     OR coalesce(p_modelo, '') !~ '^[0-9]{2}$' OR length(v_serie) > 3 OR p_numero < 0 OR p_numero > 999999999
     OR p_codigo_uf NOT BETWEEN 10 AND 99 OR p_forma_emissao NOT BETWEEN 1 AND 9 THEN
    RETURN NULL;
  END IF;
  -- Every part was checked above, so each fills its width.
  v_chave := concat(p_codigo_uf::integer::text, to_char(p_emissao, 'YYMM'), lpad(v_documento, 14, '0'), p_modelo,
                    lpad(v_serie::integer::text, 3, '0'), lpad(p_numero::bigint::text, 9, '0'),
                    p_forma_emissao::integer::text, lpad(p_codigo, 8, '0'));
  RETURN concat(v_chave, korva_nfe.digito_chave(v_chave));
END $$;

-- korva_nfe.codigo_numerico(numero): a random 8-digit numeric code for a
-- document's key, never equal to the document's number.
CREATE FUNCTION korva_nfe.codigo_numerico(p_numero numeric) RETURNS varchar
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_codigo bigint;
BEGIN
  LOOP
    v_codigo := floor(random() * 100000000)::bigint;
    EXIT WHEN v_codigo IS DISTINCT FROM p_numero;
  END LOOP;
  RETURN lpad(v_codigo::text, 8, '0');
END $$;

-- korva_nfe.troca_forma_chave(chave, forma): the key with another emission
-- form (its 35th digit) and the check digit that follows; the key itself when
-- it is not 44 digits.
CREATE FUNCTION korva_nfe.troca_forma_chave(p_chave varchar, p_forma_emissao numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_chave ~ '^[0-9]{44}$' AND p_forma_emissao BETWEEN 1 AND 9
              THEN overlay(substr(p_chave, 1, 43) PLACING p_forma_emissao::integer::text FROM 35 FOR 1)
                   || korva_nfe.digito_chave(overlay(substr(p_chave, 1, 43) PLACING p_forma_emissao::integer::text
                                                     FROM 35 FOR 1))
              ELSE p_chave END::varchar
$$;
