-- korva_pdv.datavigencianotatecnica(empresa, modelo, ambiente, nota, versao):
-- the date from which a technical note's version is in force for the company
-- (a row of the company, else one for every company), the model and the
-- environment's first letter; null when none is recorded.
CREATE FUNCTION korva_pdv.datavigencianotatecnica(p_empresa numeric, p_modelo varchar, p_ambiente varchar,
                                                  p_nota varchar, p_versao varchar)
RETURNS timestamp(0) without time zone
LANGUAGE sql STABLE AS $$
  SELECT v.data_vigencia
    FROM korva_pdv.nota_tecnica_vigencia v
   WHERE (v.codigo_empresa = p_empresa OR v.codigo_empresa IS NULL)
     AND v.modelo = coalesce(p_modelo, '55')
     AND v.ambiente = upper(substr(coalesce(p_ambiente, 'P'), 1, 1))
     AND v.nota_tecnica = p_nota
     AND v.versao = p_versao
   ORDER BY v.codigo_empresa NULLS LAST
   LIMIT 1
$$;

-- korva_pdv.format_valor_nfce(valor, decimais): an amount as the tx2 takes it
-- ("." before the decimals, no thousands); null stays null.
CREATE FUNCTION korva_pdv.format_valor_nfce(p_valor numeric, p_decimais integer) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_valor IS NULL THEN NULL
              WHEN p_decimais <= 0 THEN pg_catalog.to_char(pg_catalog.round(p_valor, 0), 'FM9999999999999990')
              ELSE pg_catalog.to_char(pg_catalog.round(p_valor, p_decimais),
                                      'FM9999999999999990.' || pg_catalog.repeat('0', p_decimais)) END::varchar
$$;

-- korva_pdv.format_date_nfce(data): a coupon's date-time with the server's
-- offset, "YYYY-MM-DDTHH24:MI:SS-03:00".
CREATE FUNCTION korva_pdv.format_date_nfce(p_data timestamp without time zone) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT pg_catalog.to_char(p_data::timestamptz, 'YYYY-MM-DD"T"HH24:MI:SSTZH:TZM')::varchar
$$;

-- korva_pdv.format_date_pdv(texto): a date-time written "dd/mm/yyyy hh:mm:ss"
-- (the time may be left out) as the point of sale stores it.
CREATE FUNCTION korva_pdv.format_date_pdv(p_texto varchar) RETURNS timestamp(0) without time zone
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN pg_catalog.btrim(p_texto) = '' OR p_texto IS NULL THEN NULL
              WHEN pg_catalog.length(pg_catalog.btrim(p_texto)) <= 10
                THEN pg_catalog.to_timestamp(pg_catalog.btrim(p_texto), 'DD/MM/YYYY')::timestamp(0) without time zone
              ELSE pg_catalog.to_timestamp(pg_catalog.btrim(p_texto), 'DD/MM/YYYY HH24:MI:SS')::timestamp(0) without time zone
         END
$$;

-- korva_pdv.so_numero(texto): the digits of the text.
CREATE FUNCTION korva_pdv.so_numero(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT pg_catalog.regexp_replace(p_texto, '[^0-9]', '', 'g')::varchar
$$;

-- korva_pdv.retorna_forma_pgto_nfce(cupom): the payment indicator of the
-- 3.10 layout: 1 when a receipt is on credit (store credit, bank slip,
-- bill of exchange), else 0 (paid on the spot).
CREATE FUNCTION korva_pdv.retorna_forma_pgto_nfce(p_id_cupom numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM korva_pdv.cupom_recebimento cr
                             JOIN korva_pdv.forma_pagamento fp ON fp.id_forma_pagamento = cr.id_forma_pagamento
                            WHERE cr.id_cupom = p_id_cupom AND fp.codigo_forma_pgto_sefaz IN ('05', '14', '15'))
              THEN '1' ELSE '0' END::varchar
$$;

-- korva_pdv.descricao_situacao(situacao): the name of a coupon's state.
CREATE FUNCTION korva_pdv.descricao_situacao(p_situacao varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao
           WHEN 'D' THEN 'Digitação'
           WHEN 'P' THEN 'Processamento'
           WHEN 'A' THEN 'Autorizada'
           WHEN 'G' THEN 'Denegada'
           WHEN 'C' THEN 'Cancelada'
           WHEN 'B' THEN 'Não Transmitido'
           WHEN 'I' THEN 'Ignorado'
           WHEN 'R' THEN 'Rejeitada'
           ELSE p_situacao
         END::varchar
$$;
