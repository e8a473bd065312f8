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
