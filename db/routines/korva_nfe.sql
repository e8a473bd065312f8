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
