-- korva_nfe.descricao_situacao(situacao, tipo): the name of a situation; 'NE' an inbound invoice's, else an NF-e's.
CREATE FUNCTION korva_nfe.descricao_situacao(p_situacao varchar, p_tipo varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_tipo = 'NE' THEN
           CASE p_situacao
             WHEN 'A' THEN 'Aberta'
             WHEN 'D' THEN 'Divergências'
             WHEN 'V' THEN 'Advertências'
             WHEN 'O' THEN 'Ag. Análise'
             WHEN 'L' THEN 'Analisado'
             WHEN 'F' THEN 'Fechada'
             WHEN 'C' THEN 'Cancelada'
             WHEN 'R' THEN 'Denegada'
             ELSE p_situacao
           END
         ELSE korva_nfe.descricao_situacao(p_situacao) END::varchar
$$;

-- korva_nfe.descricao_situacao_telas(situacao): the caption and colour name of a situation's check box on the lists.
CREATE FUNCTION korva_nfe.descricao_situacao_telas(p_situacao varchar, OUT situacao varchar, OUT cor_label varchar)
LANGUAGE sql IMMUTABLE AS $$
  SELECT t.legenda::varchar, t.cor::varchar
    FROM (VALUES ('D', '* Abertas', 'clWindowText'), ('I', '* Divergentes', 'clRed'),
                 ('V', '* Advertências', 'clOlive'), ('C', '* Canceladas', 'clGray'),
                 ('R', '* Denegadas', 'clMaroon'), ('F', '* Fechadas', 'clBlue'),
                 ('O', '* Ag. Análise', 'clPurple'), ('L', '* Analisado', 'clGreen')) t (codigo, legenda, cor)
   WHERE t.codigo = p_situacao
  UNION ALL
  SELECT p_situacao, 'clWindowText'
   WHERE p_situacao NOT IN ('D', 'I', 'V', 'C', 'R', 'F', 'O', 'L') OR p_situacao IS NULL
$$;
