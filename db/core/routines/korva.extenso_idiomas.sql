-- korva.extenso_espanhol(valor, indice) and korva.extenso_ingles(valor,
-- indice): the amount in Spanish or English words, in capitals, for the
-- invoices printed on forms abroad: the currency's name (the description of
-- the index in KORVA_FIN.INDICE, left out when the index is unknown), the
-- whole amount in words and the cents as "CON 50/100" or "AND 50/100".

-- 1 to 999 in Spanish; apocope gives "un" and "veintiún" before a scale word.
CREATE FUNCTION korva.extenso_espanhol_ate_mil(n integer, apocope boolean) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  ate30 text[] := ARRAY['uno','dos','tres','cuatro','cinco','seis','siete','ocho','nueve','diez','once','doce',
                        'trece','catorce','quince','dieciséis','diecisiete','dieciocho','diecinueve','veinte',
                        'veintiuno','veintidós','veintitrés','veinticuatro','veinticinco','veintiséis',
                        'veintisiete','veintiocho','veintinueve'];
  dezenas text[] := ARRAY['','','treinta','cuarenta','cincuenta','sesenta','setenta','ochenta','noventa'];
  centenas text[] := ARRAY['ciento','doscientos','trescientos','cuatrocientos','quinientos','seiscientos',
                           'setecientos','ochocientos','novecientos'];
  resto integer := n % 100;
  r text := '';
  u text;
BEGIN
  IF n = 100 THEN
    RETURN 'cien';
  END IF;
  IF n >= 100 THEN
    r := centenas[n / 100];
  END IF;
  IF resto > 0 THEN
    IF resto < 30 THEN
      u := ate30[resto];
      IF apocope AND resto = 1 THEN
        u := 'un';
      ELSIF apocope AND resto = 21 THEN
        u := 'veintiún';
      END IF;
    ELSE
      u := dezenas[resto / 10];
      IF resto % 10 > 0 THEN
        u := u || ' y ' || CASE WHEN apocope AND resto % 10 = 1 THEN 'un' ELSE ate30[resto % 10] END;
      END IF;
    END IF;
    r := CASE WHEN r = '' THEN u ELSE r || ' ' || u END;
  END IF;
  RETURN r;
END
$$;

CREATE FUNCTION korva.extenso_espanhol(valor numeric, codigo_indice numeric) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v numeric := round(abs(coalesce(valor, 0)), 2);
  inteiro bigint := trunc(v);
  centavos integer := ((v - trunc(v)) * 100)::integer;
  milhoes bigint := inteiro / 1000000;
  resto bigint := inteiro % 1000000;
  partes text[] := '{}';
  moeda text;
BEGIN
  SELECT upper(i.descricao) INTO moeda FROM korva_fin.indice i WHERE i.codigo_indice = extenso_espanhol.codigo_indice;
  IF inteiro = 0 THEN
    partes := partes || 'cero'::text;
  END IF;
  IF milhoes > 0 THEN
    -- Millions of millions are counted in thousands ("mil millones").
    IF milhoes = 1 THEN
      partes := partes || 'un millón'::text;
    ELSE
      IF milhoes >= 1000 THEN
        partes := partes || CASE WHEN milhoes / 1000 = 1 THEN 'mil'
                                 ELSE korva.extenso_espanhol_ate_mil((milhoes / 1000 % 1000)::integer, true) || ' mil' END;
      END IF;
      IF milhoes % 1000 > 0 THEN
        partes := partes || korva.extenso_espanhol_ate_mil((milhoes % 1000)::integer, true);
      END IF;
      partes := partes || 'millones'::text;
    END IF;
  END IF;
  IF resto >= 1000 THEN
    partes := partes || CASE WHEN resto / 1000 = 1 THEN 'mil'
                             ELSE korva.extenso_espanhol_ate_mil((resto / 1000)::integer, true) || ' mil' END;
  END IF;
  IF resto % 1000 > 0 THEN
    partes := partes || korva.extenso_espanhol_ate_mil((resto % 1000)::integer, false);
  END IF;
  RETURN upper(concat_ws(' ', moeda, array_to_string(partes, ' '),
                         CASE WHEN centavos > 0 THEN 'con ' || lpad(centavos::text, 2, '0') || '/100' END));
END
$$;

-- 1 to 999 in English ("one hundred twenty-three").
CREATE FUNCTION korva.extenso_ingles_ate_mil(n integer) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  ate20 text[] := ARRAY['one','two','three','four','five','six','seven','eight','nine','ten','eleven','twelve',
                        'thirteen','fourteen','fifteen','sixteen','seventeen','eighteen','nineteen'];
  dezenas text[] := ARRAY['','twenty','thirty','forty','fifty','sixty','seventy','eighty','ninety'];
  resto integer := n % 100;
  r text := '';
  u text;
BEGIN
  IF n >= 100 THEN
    r := ate20[n / 100] || ' hundred';
  END IF;
  IF resto > 0 THEN
    IF resto < 20 THEN
      u := ate20[resto];
    ELSE
      u := dezenas[resto / 10] || CASE WHEN resto % 10 > 0 THEN '-' || ate20[resto % 10] ELSE '' END;
    END IF;
    r := CASE WHEN r = '' THEN u ELSE r || ' ' || u END;
  END IF;
  RETURN r;
END
$$;

CREATE FUNCTION korva.extenso_ingles(valor numeric, codigo_indice numeric) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v numeric := round(abs(coalesce(valor, 0)), 2);
  inteiro bigint := trunc(v);
  centavos integer := ((v - trunc(v)) * 100)::integer;
  escalas bigint[] := ARRAY[1000000000000, 1000000000, 1000000, 1000, 1];
  nomes text[] := ARRAY['trillion', 'billion', 'million', 'thousand', NULL];
  partes text[] := '{}';
  g integer;
  moeda text;
BEGIN
  SELECT upper(i.descricao) INTO moeda FROM korva_fin.indice i WHERE i.codigo_indice = extenso_ingles.codigo_indice;
  IF inteiro = 0 THEN
    partes := partes || 'zero'::text;
  END IF;
  FOR i IN 1 .. 5 LOOP
    g := (inteiro / escalas[i]) % 1000;
    CONTINUE WHEN g = 0;
    partes := partes || concat_ws(' ', korva.extenso_ingles_ate_mil(g), nomes[i]);
  END LOOP;
  RETURN upper(concat_ws(' ', moeda, array_to_string(partes, ' '),
                         CASE WHEN centavos > 0 THEN 'and ' || lpad(centavos::text, 2, '0') || '/100' END));
END
$$;
