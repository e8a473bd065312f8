-- korva.extenso(valor): the amount in Portuguese words with "real", "reais",
-- "centavo", "centavos", worded as the module's own amount-in-words routine.
CREATE FUNCTION korva.extenso_ate_mil(n integer) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  unidades text[] := ARRAY['um','dois','três','quatro','cinco','seis','sete','oito','nove','dez','onze','doze',
                           'treze','quatorze','quinze','dezesseis','dezessete','dezoito','dezenove'];
  dezenas text[] := ARRAY['','vinte','trinta','quarenta','cinquenta','sessenta','setenta','oitenta','noventa'];
  centenas text[] := ARRAY['cento','duzentos','trezentos','quatrocentos','quinhentos','seiscentos','setecentos',
                           'oitocentos','novecentos'];
  partes text[] := '{}';
  resto integer := n % 100;
BEGIN
  IF n = 100 THEN
    RETURN 'cem';
  END IF;
  IF n >= 100 THEN
    partes := partes || centenas[n / 100];
  END IF;
  IF resto >= 20 THEN
    partes := partes || dezenas[resto / 10];
    IF resto % 10 > 0 THEN
      partes := partes || unidades[resto % 10];
    END IF;
  ELSIF resto > 0 THEN
    partes := partes || unidades[resto];
  END IF;
  RETURN array_to_string(partes, ' e ');
END
$$;

CREATE FUNCTION korva.extenso(valor numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v numeric := round(abs(coalesce(valor, 0)), 2);
  reais bigint := trunc(v);
  centavos integer := ((v - trunc(v)) * 100)::integer;
  escalas bigint[] := ARRAY[1000000000000, 1000000000, 1000000, 1000, 1];
  um text[] := ARRAY['um trilhão', 'um bilhão', 'um milhão', 'mil', NULL];
  muitos text[] := ARRAY['trilhões', 'bilhões', 'milhões', 'mil', NULL];
  grupos integer[] := '{}';
  textos text[] := '{}';
  g integer;
  t text;
  r text := '';
BEGIN
  IF reais = 0 AND centavos = 0 THEN
    RETURN 'zero reais';
  END IF;
  FOR i IN 1 .. 5 LOOP
    g := (reais / escalas[i]) % 1000;
    CONTINUE WHEN g = 0;
    IF um[i] IS NULL THEN
      t := korva.extenso_ate_mil(g);
    ELSIF g = 1 THEN
      t := um[i];
    ELSE
      t := korva.extenso_ate_mil(g) || ' ' || muitos[i];
    END IF;
    grupos := grupos || g;
    textos := textos || t;
  END LOOP;
  FOR i IN 1 .. coalesce(array_length(textos, 1), 0) LOOP
    IF i > 1 THEN
      IF i = array_length(textos, 1) AND (grupos[i] < 100 OR grupos[i] % 100 = 0) THEN
        r := r || ' e ';
      ELSE
        r := r || ' ';
      END IF;
    END IF;
    r := r || textos[i];
  END LOOP;
  IF reais > 0 THEN
    IF reais = 1 THEN
      r := r || ' real';
    ELSIF reais % 1000000 = 0 THEN
      r := r || ' de reais';
    ELSE
      r := r || ' reais';
    END IF;
  END IF;
  IF centavos > 0 THEN
    IF r <> '' THEN
      r := r || ' e ';
    END IF;
    r := r || korva.extenso_ate_mil(centavos) || CASE WHEN centavos = 1 THEN ' centavo' ELSE ' centavos' END;
  END IF;
  RETURN r;
END
$$;

-- korva.formata_cnpj(cgc): the digits of a CNPJ as 00.000.000/0000-00 (left
-- zero-filled to 14); a text without digits stays as it is.
CREATE FUNCTION korva.formata_cnpj(cgc text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN d = '' THEN cgc
              ELSE substr(p, 1, 2) || '.' || substr(p, 3, 3) || '.' || substr(p, 6, 3) || '/' || substr(p, 9, 4)
                   || '-' || substr(p, 13, 2) END
  FROM (SELECT d, lpad(right(d, 14), 14, '0') AS p
        FROM (SELECT regexp_replace(coalesce(cgc, ''), '[^0-9]', '', 'g') AS d) s) s2
$$;
